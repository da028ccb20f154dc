/*
 * Measures how near a point is to what kills or is about to. The constructor walks the scene once
 * and keeps the lethal colliders and the places of warnings; both queries then take the least
 * distance. A warning's place is fixed at that moment, while colliders are measured where they
 * stand when asked.
 */
#include "drive/bot/threats.h"

#include "core/game.h"

namespace drive {
namespace {

constexpr float kWarningRadius = 0.25f;

float DistanceTo(const Collider& collider, Vec2 point) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Object& object = box->Self();
        const Vec3 half = box->Size() / 2.0f;
        // Clamping in the box's own space finds its nearest point even when it is rotated. Inside
        // the box the point is clamped to itself.
        const Vec3 nearest =
            glm::clamp(object.ToLocal(Flat(point)), box->Centre() - half, box->Centre() + half);
        return Distance(point, Vec2(object.ToWorld(nearest)));
    }
    // Other shapes count as circles as wide as their bounds: 2 wide and 3 away gives 2. Inside,
    // the distance is negative.
    const Bounds bounds = collider.WorldBounds();
    return Distance(point, Vec2(bounds.Centre())) - bounds.Size().x / 2;
}

}  // namespace

Threats::Threats() {
    Object::Top().Walk([this](const Object& object) {
        if (object.Name() == "Warning") warnings_.emplace_back(object.Position());
        if (object.Layer() != game::Layers::kLethal) return;
        if (const Collider* collider = object.Get<Collider>()) lethal_.push_back(collider);
    });
}

float Threats::FromLive(Vec2 point) const {
    float nearest = kInfinity;
    for (const Collider* collider : lethal_) {
        // Whether a collider is on is asked now, since attacks switch it after the walk.
        if (collider->IsRunning()) nearest = std::min(nearest, DistanceTo(*collider, point));
    }
    return nearest;
}

float Threats::FromAny(Vec2 point) const {
    float nearest = kInfinity;
    for (const Collider* collider : lethal_) nearest = std::min(nearest, DistanceTo(*collider, point));
    for (const Vec2& warning : warnings_)
        nearest = std::min(nearest, Distance(point, warning) - kWarningRadius);
    return nearest;
}

}  // namespace drive
