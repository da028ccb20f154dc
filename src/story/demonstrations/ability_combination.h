#pragma once

#include "story/demonstrations/demonstration.h"

namespace game {

// Demonstrates the electric ability, alone or with clones. Its shot at the core is what slows time.
class Info_AbilityCombination final : public Demonstration {
public:
    static inline SoundEvent SetGlitchAudioSoursePitchEvent;

    Ref<Animator> FormSens;  // runs from the slow-down on

    static void Describe(Schema<Info_AbilityCombination>& s);

    void InCenter() override;
};

}  // namespace game
