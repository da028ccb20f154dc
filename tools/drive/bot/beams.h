// Levels won by holding the core with beams, where a swipe aims them or clears their way.
#pragma once

#include "drive/bot/field.h"

namespace drive {

// The least turn of the dial that lays a beam on an emitter still dark, or enough beams on the core.
// None while that takes more emitters than are lit.
std::optional<Quat> TurnForBeams(const FieldView& field, const Object& dial);

}  // namespace drive
