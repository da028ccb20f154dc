#pragma once

#include "engine/data/node.h"
#include "engine/maths/maths.h"

namespace engine {

// A point of a rectangle, as fractions from its bottom left. In data: [x, y], or one of centre, left,
// right, top, bottom, top-left, top-right, bottom-left and bottom-right.
struct Spot {
    Vec2 fraction{0.5f};

    static Spot FromData(const Node& node);
};

}  // namespace engine
