#pragma once

// x is right, y is up and the camera looks along +z; a positive turn about z is counter-clockwise on
// screen. Angles are in degrees. Blend factors clamp to 0..1.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNearSquared = 1e-10f;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float MoveTowards(float from, float to, float reach) {
    return std::abs(to - from) <= reach ? to : from + Sign(to - from) * reach;
}
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}
template <int N>
float LengthSquared(Vec<N> v) {
    return glm::dot(v, v);
}
template <int N>
float Length(Vec<N> v) {
    return glm::length(v);
}
template <int N>
float Distance(Vec<N> a, Vec<N> b) {
    return glm::length(a - b);
}
// Equality as the game means it.
template <int N>
bool Near(Vec<N> a, Vec<N> b) {
    return LengthSquared(a - b) < kNearSquared;
}
template <int N>
Vec<N> Lerp(Vec<N> from, Vec<N> to, float t) {
    return from + (to - from) * Clamp01(t);
}
// Zero stays zero.
template <int N>
Vec<N> Normalized(Vec<N> v) {
    return LengthSquared(v) > kNearSquared ? v / Length(v) : Vec<N>(0);
}
template <int N>
Vec<N> MoveTowards(Vec<N> from, Vec<N> to, float reach) {
    const float distance = Distance(from, to);
    return distance <= reach || distance == 0 ? to : from + (to - from) * (reach / distance);
}
template <int N>
Vec<N> ClampLength(Vec<N> v, float most) {
    return Length(v) > most ? Normalized(v) * most : v;
}
template <int N>
Vec<N> Reflect(Vec<N> v, Vec<N> normal) {
    return glm::reflect(v, normal);
}
// Unsigned, 0..180; 0 when either vector is zero.
template <int N>
float Angle(Vec<N> a, Vec<N> b) {
    const float lengths = Length(a) * Length(b);
    return lengths > 0 ? std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kDegreesPerRadian : 0;
}

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline Vec3 Flat(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
// Counter-clockwise from +x.
inline float Heading(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }
inline Vec2 Direction(float heading) {
    return {std::cos(heading * kRadiansPerDegree), std::sin(heading * kRadiansPerDegree)};
}
inline float SignedAngle(Vec2 from, Vec2 to) {
    return Heading({Dot(from, to), from.x * to.y - from.y * to.x});
}

// Euler angles apply z, then x, then y, and read back in [0, 360).
Quat FromEuler(Vec3 angles);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
inline Quat AboutZ(float angle) { return AngleAxis(angle, kForward); }
// Turns +z to `forward`, keeping +y as near `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
// The all-zero quaternion counts as no rotation, here and in what follows.
Quat Normalized(Quat rotation);
Quat Inverse(Quat rotation);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
// The least turn from one to the other, 0..180, however small.
float Angle(Quat a, Quat b);
bool Near(Quat a, Quat b);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
