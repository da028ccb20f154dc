/*
 * Wraps angles and builds, reads back, blends and compares rotations. Angles come and go in
 * degrees, with radians used only inside. AngleAxis underlies the other builders except for the
 * matrix in LookRotation, and its answer to a zero axis, no rotation, carries over to them.
 */
#include "engine/maths/maths.h"

namespace engine {
namespace {

// Code compares read-back angles with multiples of 45, so rounding must not leave them just short.
float ReadBack(double radians) {
    constexpr double kSnapStep = 45;
    constexpr double kSnapWithin = 1e-3;
    double degrees = glm::degrees(radians);
    const double snapped = std::round(degrees / kSnapStep) * kSnapStep;
    if (std::abs(degrees - snapped) < kSnapWithin) degrees = snapped;
    return Repeat(static_cast<float>(degrees), 360);
}

}  // namespace

float Repeat(float value, float length) {
    // Floor rather than truncation lets negatives wrap: -30 in 360 becomes 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, which must read as 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, returned as -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(angle * kRadiansPerDegree, unit);
}

Quat FromEuler(Vec3 angles) {
    if (angles.x == 0 && angles.y == 0) return AboutZ(angles.z);
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AboutZ(angles.z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kGimbalLock = 1 - 1e-9;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding may carry the sine just past 1, where asin gives NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    const float x = ReadBack(std::asin(sinX));
    // With x at 90 degrees either way, y and z turn about the same axis. Only their combined turn
    // can be read, so y takes it all.
    if (std::abs(sinX) > kGimbalLock) return {x, ReadBack(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, ReadBack(std::atan2(m[2][0], m[2][2])), ReadBack(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // `forward` lies along `up`, or one of them is zero, so there is no sideways axis to build
    // from.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    // Equal directions give a zero axis as well, but then the angle is 0 and the substitute axis
    // has no effect.
    Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Opposite vectors leave the axis open: stay in the screen's plane where that is possible.
    if (Near(axis, kZero)) axis = from.z == 0 ? kForward : Cross(Normalized(from), kRight);
    return AngleAxis(Angle(from, to), axis);
}

Quat Normalized(Quat rotation) { return glm::normalize(rotation); }

// The conjugate is the inverse only at unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(Normalized(rotation)); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same turn; flipping one when the dot product is
    // negative blends along the shorter way.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

bool Near(Quat a, Quat b) {
    // The dot product is the cosine of half the turn, so this accepts turns up to about 0.16
    // degrees.
    constexpr float kSameTurn = 1 - 1e-6f;
    return std::abs(glm::dot(Normalized(a), Normalized(b))) > kSameTurn;
}

// From the turn's sine rather than its cosine, which near 1 cannot tell a small turn from none.
float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * Normalized(b);
    const float sine = Length(Vec3(turn.x, turn.y, turn.z));
    return 2 * std::atan2(sine, std::abs(turn.w)) * kDegreesPerRadian;
}

}  // namespace engine
