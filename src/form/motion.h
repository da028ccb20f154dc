#pragma once

// The ways in which the form and its parts glide about.

#include "core/easing.h"

namespace game {

// Like Ease, but it stops short instead of snapping, so a wide tolerance makes no jump.
template <class T>
Routine Drift(Ref<Object> object, T (Object::*get)() const, void (Object::*set)(T), T target, Pace pace,
              float tolerance) {
    return Ease(object, get, set, target, pace, Ends::Within(tolerance));
}

inline Routine DriftTo(Ref<Object> object, Vec3 position, Pace pace, float tolerance) {
    return Drift(object, &Object::Position, &Object::SetPosition, position, pace, tolerance);
}

inline Routine DriftToLocal(Ref<Object> object, Vec3 position, Pace pace, float tolerance) {
    return Drift(object, &Object::LocalPosition, &Object::SetLocalPosition, position, pace, tolerance);
}

inline Routine DriftToScale(Ref<Object> object, Vec3 scale, Pace pace, float tolerance) {
    return Drift(object, &Object::LocalScale, &Object::SetLocalScale, scale, pace, tolerance);
}

// Until it equals the target.
inline constexpr float kSettled = kAlmostEqual;

inline Routine SettleAt(Ref<Object> object, Vec3 localPosition, Pace pace, float tolerance = kSettled) {
    return Ease(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, pace,
                Ends::Snap(tolerance));
}

inline Routine SettleScale(Ref<Object> object, Vec3 scale, Pace pace, float tolerance = kSettled) {
    return Ease(object, &Object::LocalScale, &Object::SetLocalScale, scale, pace, Ends::Snap(tolerance));
}

inline Routine SettleRotation(Ref<Object> object, Quat localRotation, Pace pace, float degrees) {
    return Ease(object, &Object::LocalRotation, &Object::SetLocalRotation, localRotation, pace,
                Ends::Snap(degrees));
}

// The scale of a form on an unusually tall or wide screen.
inline std::optional<float> FormScaleForScreen() {
    constexpr float kTallAspect = 0.5f, kTallScale = 0.35f;
    constexpr float kWideAspect = 1, kWideScale = 0.5f;
    if (Screen::Aspect() < kTallAspect) return kTallScale;
    if (Screen::Aspect() >= kWideAspect) return kWideScale;
    return std::nullopt;
}

}  // namespace game
