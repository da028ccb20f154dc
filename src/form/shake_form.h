#pragma once

// Shakes the form, in three strengths, when something heavy strikes.

#include "core/game.h"

namespace game {

class ShakeForm final : public Component {
public:
    // Around the part of an animation that turns the form by itself.
    static inline Event<> StartRotEvent;
    static inline Event<> EndRotEvent;
};

}  // namespace game
