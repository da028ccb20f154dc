#pragma once

#include "core/game.h"

namespace game {

// A laser with a fixed aim that powers up and fires when something sets it off.
class StaticLaserMother final : public Component {
public:
    // The power-up has ended.
    static inline Event<> LaserHitEventEvent;

    // Starts a firing cycle, unless one is under way or the laser is blocked.
    void Activate();
    // Cuts the beam at once and blocks the laser.
    void CantActivate();
    // Lifts the block without firing.
    void CanActivate();
};

}  // namespace game
