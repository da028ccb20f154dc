/*
 * Answers ray queries and passes the layer and gravity settings on to shared state. A ray is swept
 * as a volume of no size against the colliders that the index offers, and a hit shortens the
 * motion, so a later candidate can only win from nearer by.
 */
#include "engine/physics/physics.h"

#include "engine/base/shared.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

using namespace physics;

constexpr float kLongestRay = 10000;
// A ray stops just off the surface, where there is still a direction to it.
constexpr double kRayGap = 1e-5;

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float range, LayerMask layers) {
    // Negated so that a NaN range is turned away too.
    if (!(range > 0) || Near(ray.direction, kZero)) return {};
    ColliderIndex& index = Shared<ColliderIndex>();
    index.Refresh();

    const Volume tip{.centre = ray.origin};
    Point motion = glm::normalize(Point(ray.direction)) * double{std::min(range, kLongestRay)};
    std::optional<RayHit> nearest;
    index.ForEachIn(tip.Bounds().Swept(motion), layers, [&](Collider& collider) {
        if (!collider.Placed().bounds.Grown(kRayGap).Crosses(tip.centre, motion)) return;
        const auto impact = Sweep(tip, motion, collider.Placed().volume, kRayGap);
        // At fraction zero the ray starts inside the collider or within the gap.
        if (!impact || impact->fraction == 0) return;
        // A motion of 10 hit at 0.4 becomes 4 long, which is the distance reported and the reach
        // left for other candidates.
        motion *= impact->fraction;
        nearest = {collider, collider.Self(), impact->separation.point, impact->separation.normal,
                   static_cast<float>(glm::length(motion))};
    });
    return nearest;
}

bool Physics::LayersMeet(int first, int second) { return Shared<LayerTable>().MetBy(first).Has(second); }

void Physics::SetLayersMeet(int first, int second, bool meet) {
    Shared<LayerTable>().Set(first, second, meet);
}

Vec3 Physics::Gravity() { return Shared<Simulation>().gravity; }

void Physics::SetGravity(Vec3 gravity) { Shared<Simulation>().gravity = gravity; }

}  // namespace engine
