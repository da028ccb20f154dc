#pragma once

// Moments in the core's animations that the rest of a scene waits for.

#include "core/game.h"
#include "engine/animation/animator.h"

namespace game {

class SomeCoreEvent final : public Component {
public:
    static inline Event<> CoreEvent;  // one pulse of the core

    static void Describe(Schema<SomeCoreEvent>& s) { s.Hook("SomeCoreEvent_", CoreEvent); }
};

// Watches the locks around the last core.
class CheckFinalCoreLevelAnimations final : public Component {
public:
    static inline Event<> FinalHitEvent;  // all are open; at most once an attempt

    // A lock is open in state 1.
    std::vector<Ref<Animator>> Animators;
    Ref<Animator> formAnimator;

    static void Describe(Schema<CheckFinalCoreLevelAnimations>& s);

private:
    void OnEnable() override;
    void OnFrame() override;

    bool done = false;
};

}  // namespace game
