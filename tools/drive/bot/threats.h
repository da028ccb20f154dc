// What a boss's attacks have shown the player: what kills now, and where something is about to. An attack
// announces itself by the outline of a collider that is not yet on, or by an object named "Warning".
#pragma once

#include <vector>

#include "hand/sight.h"

namespace drive {

class Threats {
public:
    Threats();

    // Distances from a point of the field; infinite when there is nothing.
    float FromLive(Vec2 point) const;
    float FromAny(Vec2 point) const;

private:
    std::vector<const Collider*> lethal_;
    std::vector<Vec2> warnings_;
};

}  // namespace drive
