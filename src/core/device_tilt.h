#pragma once

// How the device leans, for whatever shifts with it to seem deep.

#include "core/game.h"

namespace game {

// From -1 to 1; 0 when it is held upright, and on a desktop.
inline float SidewaysTilt() {
    const Quat upright = Inverse(AngleAxis(90, kRight));
    const Quat sensed = upright * Input::Attitude();
    // From the sensor's right-handed axes to the scene's.
    const Quat converted{-sensed.w, sensed.x, sensed.y, -sensed.z};
    const Vec3 angles = ToEuler(converted * upright) * kRadiansPerDegree;
    return std::sin(angles.z) * std::cos(angles.x);
}

}  // namespace game
