// The ways a value can travel from one key to the next. Each maps 0..1 onto a path from 0 to 1;
// some overshoot on the way.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/data/node.h"

namespace engine {

enum class Ease : std::uint8_t { Linear, In, Out, Smooth, Snap, Back, Windup, Elastic, Bounce, Step };

float Eased(Ease ease, float t);

constexpr auto NamesOf(Ease) { return "linear in out smooth snap back windup elastic bounce step"; }

// Takes the ease off the end of a key's value, `1 out` or `[0, 2, out]`, if it has one.
std::pair<Node, Ease> SplitEase(const Node& value, Ease otherwise);

}  // namespace engine
