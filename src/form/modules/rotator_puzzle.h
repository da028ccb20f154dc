#pragma once

// The puzzle in which slices of the form are turned until its symbols line up. Its switches answer only to
// a shot at the core and the bounces right after one; the avatar finds them by their tags.

#include "core/game.h"

namespace game {

// Turns one slice.
class RotatorModule final : public Component {
public:
    void Switch();
};

// Steps an animation to its next state.
class IncremenetAnimatorTrigger final : public Component {
public:
    void Switch();
};

// Steps another module's trigger, in a direction of its own.
class ColliderIncrementAnimator final : public Component {
public:
    void Switch();
};

// Watches for the solution.
class CheckAnimatorsAfterTriggerSwitch final : public Component {
public:
    static inline Event<> FormSwitched;  // the solved form has changed into its second phase
};

}  // namespace game
