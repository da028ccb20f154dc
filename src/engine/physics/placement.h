#pragma once

#include <cstdint>

#include "engine/physics/volume.h"

namespace engine {
class Body;
}

namespace engine::physics {

class ColliderIndex;

// What the ColliderIndex keeps in each running collider.
struct Placement {
    static constexpr int kUnlisted = -1;

    Volume volume;
    Extent bounds;
    Body* body = nullptr;
    // New at every enabling, which so makes a stranger of the collider. Pairs are known and ordered by it.
    uint32_t serial = 0;

    // Where it stood when step `movedIn - 1` ended, and how far it has come since.
    Volume before;
    double travel = 0;
    int64_t movedIn = -1;
    int64_t listedIn = -1;

    int layer = 0;
    int slot = kUnlisted;
    bool stale = false;
};

}  // namespace engine::physics
