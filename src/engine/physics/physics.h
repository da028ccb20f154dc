#pragma once

#include <optional>

#include "engine/data/project.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  // the collider's
    Vec3 point = kZero;
    Vec3 normal = kZero;
    float distance = 0;
};

namespace Physics {

// Rays pass through this layer unless their mask names it.
inline constexpr int kUnseenLayer = 2;
inline constexpr LayerMask kRayLayers{~LayerMask::Of(kUnseenLayer).bits};

// The nearest collider along the ray as things stand now, triggers included, but none that it starts in.
// The direction need not be of unit length.
std::optional<RayHit> Raycast(const Ray& ray, float range = kInfinity, LayerMask layers = kRayLayers);

// Whether colliders of two layers bounce off or notice each other. A scene load goes back to physics.yaml.
bool LayersMeet(int first, int second);
void SetLayersMeet(int first, int second, bool meet);

// Pulls the bodies that ask for it. Outlives the scene.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

}  // namespace Physics
}  // namespace engine
