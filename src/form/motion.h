#pragma once

// The ways in which the form and its parts glide about.

#include "core/easing.h"

namespace game {

// A tolerance is an `Ends` here as in Ease, so that it cannot trade places with the rate. A drift is meant to
// stop short, with `Ends::Within`, so a wide tolerance makes no jump.
template <class T>
Routine Drift(Ref<Object> object, T (Object::*get)() const, void (Object::*set)(T), T target, Pace pace,
              Ends ends) {
    return Ease(object, get, set, target, pace, ends);
}

inline Routine DriftTo(Ref<Object> object, Vec3 position, Pace pace, Ends ends) {
    return Drift(object, &Object::Position, &Object::SetPosition, position, pace, ends);
}

inline Routine DriftToLocal(Ref<Object> object, Vec3 position, Pace pace, Ends ends) {
    return Drift(object, &Object::LocalPosition, &Object::SetLocalPosition, position, pace, ends);
}

inline Routine DriftToScale(Ref<Object> object, Vec3 scale, Pace pace, Ends ends) {
    return Drift(object, &Object::LocalScale, &Object::SetLocalScale, scale, pace, ends);
}

// Until it equals the target, and set to it then.
inline constexpr Ends kSettled = Ends::Snap(kAlmostEqual);

inline Routine SettleAt(Ref<Object> object, Vec3 localPosition, Pace pace, Ends ends = kSettled) {
    return Ease(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, pace, ends);
}

inline Routine SettleScale(Ref<Object> object, Vec3 scale, Pace pace, Ends ends = kSettled) {
    return Ease(object, &Object::LocalScale, &Object::SetLocalScale, scale, pace, ends);
}

inline Routine SettleRotation(Ref<Object> object, Quat localRotation, Pace pace, Ends ends) {
    return Ease(object, &Object::LocalRotation, &Object::SetLocalRotation, localRotation, pace, ends);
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
