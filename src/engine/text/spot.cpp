#include "engine/text/spot.h"

#include "engine/data/values.h"

namespace engine {
namespace {

// A three by three grid, row by row from the bottom.
enum class GridCell {};
constexpr auto NamesOf(GridCell) {
    return "bottom-left bottom bottom-right left centre right top-left top top-right";
}

}  // namespace

Spot Spot::FromData(const Node& node) {
    if (node.IsList()) return {Read<Vec2>(node)};
    const int cell = static_cast<int>(Read<GridCell>(node));
    return {Vec2(cell % 3, cell / 3) / 2.0f};
}

}  // namespace engine
