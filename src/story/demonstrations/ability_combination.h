#pragma once

#include "core/game.h"

namespace game {

// Demonstrates the clone and electric abilities used together, slowing time for the moment that matters.
class Info_AbilityCombination final : public Component {
public:
    // What the avatar's sounds should drop to, at each step of the slow-down.
    static inline Event<float /*pitch*/, float /*volume*/> SetGlitchAudioSoursePitchEvent;
};

}  // namespace game
