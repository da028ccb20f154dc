#pragma once

// The dotted beam that shows where the avatar will fly: from the pad to the finger, or on to the core.

#include "core/game.h"
#include "core/view.h"

namespace game {

// The hint line and the burning path of the super strike turn by a rounded 57.3 degrees to the radian.
inline constexpr float kPathDegreesPerRadian = 57.3f;

inline float HeadingAt(Vec2 v, float degreesPerRadian) { return std::atan2(v.y, v.x) * degreesPerRadian; }

// The emitter must be born in a Box and stand under no turned or scaled parent.
inline void StretchStream(Particles& stream, Vec3 from, Vec3 to, float degreesPerRadian = kDegreesPerRadian) {
    constexpr float kRatePerUnit = 200;
    const Vec2 span = to - from;
    Object& emitter = stream.Self();
    emitter.SetLocalRotation(AboutZ(HeadingAt(span, degreesPerRadian)));
    emitter.SetPosition((from + to) / 2.0f);
    emitter.SetLocalScale({Length(span), 0, 0});
    stream.rate = Length(span) * kRatePerUnit;
}

// Where the finger is on the field.
inline Vec3 FingerPoint() { return Flat(RequireCamera().ScreenToWorld(Flat(Input::Pointer()))); }

}  // namespace game
