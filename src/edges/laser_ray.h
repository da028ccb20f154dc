#pragma once

#include "core/game.h"

namespace game {

// A ray that turns about the module that released it.
class LaserRay final : public Component {
public:
    // Also picks the direction of the turn at random.
    void SetPArentModule(Object& module);
};

}  // namespace game
