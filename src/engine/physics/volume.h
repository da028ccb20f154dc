#pragma once

// The geometry under the colliders. Every shape is a convex core grown by a radius: a point makes a
// sphere, a segment a capsule. All of it is in world space and double precision, because in single
// precision a capsule 200 long misses boxes 0.25 wide.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <optional>
#include <span>

namespace engine::physics {

using Point = glm::dvec3;

// Bodies stop this far short of what they hit, well clear of the rounding of a single-precision position.
inline constexpr double kSkin = 1e-4;
// Volumes no further apart than this are touching.
inline constexpr double kTouch = 2 * kSkin;

// An axis-aligned box, for ruling pairs out cheaply.
struct Extent {
    Point low{0};
    Point high{0};

    bool Overlaps(const Extent& other) const {
        return low.x <= other.high.x && high.x >= other.low.x && low.y <= other.high.y &&
               high.y >= other.low.y && low.z <= other.high.z && high.z >= other.low.z;
    }
    bool Crosses(Point from, Point motion) const;
    Extent Grown(double margin) const { return {low - margin, high + margin}; }
    Extent Joined(const Extent& other) const {
        return {glm::min(low, other.low), glm::max(high, other.high)};
    }
    Extent Swept(Point motion) const { return Joined({low + motion, high + motion}); }
};

struct Volume {
    Point centre{0};
    glm::dmat3 axes{0};                  // the core's half edges; a capsule has one, a sphere none
    std::span<const glm::vec3> corners;  // a hull's points along `axes`; empty for a box
    double radius = 0;

    // The point of the core that lies furthest along `direction`.
    Point Support(Point direction) const;
    Extent Bounds() const;
    Volume Moved(Point motion) const { return {centre + motion, axes, corners, radius}; }
};

// The volume part of the way from one pose to another, and how far any point of it goes at most.
Volume Blend(const Volume& from, const Volume& to, double fraction);
double Travel(const Volume& from, const Volume& to);

// How one volume stands to another. The distance is negative when they overlap.
struct Separation {
    double distance = 0;
    Point normal{0};  // the way out for the first
    Point point{0};   // on the second
};

Separation Separate(const Volume& first, const Volume& second);
inline bool Touch(const Volume& first, const Volume& second) {
    return Separate(first, second).distance <= kTouch;
}

// False also for a motion that runs along the surface.
bool IsClosing(Point motion, Point normal);

struct Impact {
    double fraction = 0;  // of the motion
    Separation separation;
};

// Where `mover` first comes within `gap` of `obstacle` while closing on it, if it does.
std::optional<Impact> Sweep(const Volume& mover, Point motion, const Volume& obstacle, double gap);

}  // namespace engine::physics
