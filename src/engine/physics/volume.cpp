/*
 * Measures distances and impacts between convex volumes with Bullet's GJK and EPA solvers.
 * CoreShape lets Bullet ask Volume::Support for the furthest points of a core, and Separate takes
 * the radii off the result. Sweep repeats Separate along a motion until the gap is closed. The
 * boxes from Volume::Bounds, tested by Extent::Crosses, are a cheaper first check for callers,
 * while Blend and Travel deal with a volume that goes from one pose to another.
 */
#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace engine::physics {
namespace {

static_assert(sizeof(btScalar) == sizeof(double), "link the double-precision build of Bullet");

constexpr int kSweepIterations = 40;
constexpr double kPrecision = 1e-7;
constexpr double kParallel = 1e-5;  // the sine below which a motion runs along a surface

btVector3 ToBullet(Point p) { return {p.x, p.y, p.z}; }
Point FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Shows a volume's core to Bullet. Unlike the stock shapes it needs no margin and can be sheared,
// as a turned child of a stretched parent is.
class CoreShape final : public btConvexInternalShape {
public:
    explicit CoreShape(const Volume& volume) : volume_(volume) {
        // For a custom type Bullet calls the virtual support function; for its stock types it
        // would cast to their classes.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(volume_.Support(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) supports[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    // Not a copy, so the volume has to outlive the shape.
    const Volume& volume_;
};

}  // namespace

// Narrows the motion to the stretch that lies between all three pairs of faces. Going 10 along x
// from 0, a box from 2 to 4 leaves the fractions 0.2 to 0.4; an empty stretch is a miss.
bool Extent::Crosses(Point from, Point motion) const {
    double enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // A start exactly on a face would make the division below 0 / 0.
        if (motion[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        const double a = (low[axis] - from[axis]) / motion[axis];
        const double b = (high[axis] - from[axis]) / motion[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

Point Volume::Support(Point direction) const {
    // Vector times matrix gives the dot product with each axis, which holds for sheared and
    // stretched axes too.
    const Point local = direction * axes;
    if (corners.empty()) {
        // A zero axis adds nothing, so a sphere's core yields its centre and a capsule's an end of
        // its segment.
        return centre + axes * Point(local.x < 0 ? -1 : 1, local.y < 0 ? -1 : 1, local.z < 0 ? -1 : 1);
    }
    const auto reach = [&](glm::vec3 corner) { return glm::dot(Point(corner), local); };
    return centre + axes * Point(*std::ranges::max_element(corners, {}, reach));
}

Extent Volume::Bounds() const {
    if (corners.empty()) {
        // Axes (1, 1, 0) and (-1, 1, 0) together reach 2 along both x and y.
        const Point half = glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2]) + radius;
        return {centre - half, centre + half};
    }
    // Starts inside out, so the first corner replaces both ends.
    Extent bounds{Point(HUGE_VAL), Point(-HUGE_VAL)};
    for (const glm::vec3& corner : corners) {
        const Point point = centre + axes * Point(corner);
        bounds = bounds.Joined({point, point});
    }
    return bounds.Grown(radius);
}

Volume Blend(const Volume& from, const Volume& to, double fraction) {
    // Axes blend entry by entry, which cuts a turn short: halfway through a quarter turn an axis 1
    // long measures about 0.71. Both poses are expected to share their corners.
    return {glm::mix(from.centre, to.centre, fraction), from.axes + (to.axes - from.axes) * fraction,
            to.corners, glm::mix(from.radius, to.radius, fraction)};
}

double Travel(const Volume& from, const Volume& to) {
    // The differences form a volume whose points are the displacements of the shape's own points.
    // The length below comes from its box, so it may exceed the true travel but not fall short; a
    // plain shift by (3, 4, 0) gives 5.
    const Volume change{to.centre - from.centre, to.axes - from.axes, to.corners,
                        std::abs(to.radius - from.radius)};
    const Extent reach = change.Bounds();
    return glm::length(glm::max(-reach.low, reach.high));
}

Separation Separate(const Volume& first, const Volume& second) {
    const CoreShape a(first), b(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = input.m_transformB = btTransform::getIdentity();
    btPointCollector found;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, found, nullptr);

    const double radii = first.radius + second.radius;
    if (!found.m_hasResult) {  // the cores only just touch
        // Coinciding centres offer no direction, so x stands in to keep the normal at unit length.
        const Point apart = first.centre - second.centre;
        return {-radii, apart == Point(0) ? Point(1, 0, 0) : glm::normalize(apart), second.centre};
    }
    const Point normal = FromBullet(found.m_normalOnBInWorld);
    // Spheres of radius 1 and 2 with centres 5 apart come out 2 apart. The point is moved from the
    // second's core out to its surface.
    return {found.m_distance - radii, normal, FromBullet(found.m_pointInWorld) + normal * second.radius};
}

bool IsClosing(Point motion, Point normal) {
    // Scaling by the length makes this a limit on the angle, however long the motion. A zero
    // motion is not closing.
    return -glm::dot(motion, normal) > kParallel * glm::length(motion);
}

// Along a straight path the distance between convex shapes is a convex function, so Newton's steps
// approach the impact from before it and never jump an obstacle, however thin.
std::optional<Impact> Sweep(const Volume& mover, Point motion, const Volume& obstacle, double gap) {
    Impact impact;
    for (int i = 0; i < kSweepIterations; ++i) {
        impact.separation = Separate(mover.Moved(motion * impact.fraction), obstacle);
        // This also lets a mover that already overlaps the obstacle slide along it or leave. Past
        // this check the divisor below is positive.
        if (!IsClosing(motion, impact.separation.normal)) return {};
        const double room = impact.separation.distance - gap;
        if (room <= kPrecision) break;
        // With a distance of 3, a gap of 1 and a head-on motion of 4, the step is 2 / 4 = 0.5.
        impact.fraction += room / -glm::dot(motion, impact.separation.normal);
        if (impact.fraction > 1) return {};
    }
    return impact;
}

}  // namespace engine::physics
