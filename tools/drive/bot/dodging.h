// Keeping a flying avatar alive. One swipe turns the form, slides the walls and slides the border lasers
// unless the level fixes them, each at a rate of its own, so all three are foreseen together.
#pragma once

#include "drive/bot/field.h"
#include "edges/border.h"

namespace drive {

// The shortest circling swipe, in pixels counter-clockwise, after which the next stretch of the flight is
// safe: 0 if it is safe already, and none if no swipe helps.
std::optional<float> SwipeToSafety(const FieldView& field, const game::Border& border, const Object* dial,
                                   Vec2 position, Vec2 velocity);

}  // namespace drive
