#pragma once

// Fitting a beam's parts between two points. Beams hang under forms whose scale changes with the screen's
// shape and with every zoom, and may pass through zero, so lengths are always worked out afresh from the
// parent's scale.

#include "core/game.h"

namespace game {

// The local scale or length that makes something this long in the world. None under a parent scaled to
// nothing.
std::optional<float> LocalLength(const Object& object, float worldLength);

// Puts the object midway, with its z axis pointing at `from`.
void PlaceBetween(Object& object, Vec3 from, Vec3 to);

// Lays a capsule from tip to tip. Its holder is scaled so that a world unit is `unitsPerWorldUnit` of its
// own.
void SpanCapsule(Object& holder, CapsuleCollider& capsule, Vec3 from, Vec3 to, float unitsPerWorldUnit);

// The hub's debris in place of the module.
void Shatter(Object& module);

}  // namespace game
