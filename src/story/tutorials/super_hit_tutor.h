#pragma once

#include "core/game.h"

namespace game {

// Teaches the super strike, filling the adrenaline meter for the player step by step.
class SuperHitTutor final : public Component {
public:
    // The super strike has just been unlocked.
    static inline Event<> SetAdditionalUpgradesVector;
};

}  // namespace game
