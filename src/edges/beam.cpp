/*
 * Turns two world points into a beam part's position, facing and size, cancelling the parent's
 * scale on the way. Only the parent's x scale is read, so it has to stand for every axis.
 */
#include "edges/beam.h"

#include "core/game_manager.h"

namespace game {

std::optional<float> LocalLength(const Object& object, float worldLength) {
    constexpr float kSmallestScale = 1e-6f;
    const float scale = object.Parent() ? std::abs(object.Parent()->WorldScale().x) : 1;
    return scale > kSmallestScale ? std::optional(worldLength / scale) : std::nullopt;
}

void PlaceBetween(Object& object, Vec3 from, Vec3 to) {
    object.SetPosition((from + to) / 2.0f);
    if (!Near(from, to)) object.LookAt(from);
}

void SpanCapsule(Object& holder, CapsuleCollider& capsule, Vec3 from, Vec3 to, float unitsPerWorldUnit) {
    const auto scale = LocalLength(holder, 1 / unitsPerWorldUnit);
    if (!scale) return;
    holder.SetLocalScale(Vec3(*scale));
    PlaceBetween(holder, from, to);
    // At 2 units per world unit the holder is half world size, so tips 10 apart need a height of
    // 20.
    capsule.SetHeight(Distance(from, to) * unitsPerWorldUnit);
}

void Shatter(Object& module) {
    if (GameManager* hub = GameManager::Instance) hub->InstanciateExplode(&module, hub->NormalColor);
    module.SetActive(false);
}

}  // namespace game
