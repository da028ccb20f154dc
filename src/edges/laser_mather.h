#pragma once

#include "core/game.h"

namespace game {

// The mother laser: it aims, charges and fires across the field, burning the regular modules in its way.
class LaserMather final : public Component {
public:
    // The beam starts firing; carries the laser's own object.
    static inline Event<Object&> LaserHitEvent;
    // Carries the burnt module, which is already hidden.
    static inline Event<Object&> HitRegularEvent;
};

}  // namespace game
