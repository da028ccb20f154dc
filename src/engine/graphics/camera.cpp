/*
 * Converts points between the world, the viewport (0 to 1 across the view) and screen pixels, for
 * a camera without perspective. `size` is half the height of the view in world units, the width
 * follows from the screen's aspect, and z carries the depth. The screen conversions build on the
 * viewport ones. Enabling a camera enters it in the Compositor's list, which Main searches first.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/shared.h"
#include "engine/data/schema.h"
#include "engine/graphics/compositor.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

const Registered<Camera> types;

// Keeps PixelsPerUnit from dividing by 0.
constexpr float kSmallestSize = 1e-4f;

}  // namespace

void Camera::Describe(Schema<Camera>& s) {
    s.Field("size", &Camera::size);
    s.Field("nearClip", &Camera::nearClip);
    s.Field("farClip", &Camera::farClip);
    s.Field("depth", &Camera::depth);
    s.Field("background", &Camera::background);
    s.Field("layers", &Camera::layers);
    s.Field("apart", &Camera::apart);
    s.Field("replacement", &Camera::replacement);
}

void Camera::Validate() {
    if (size <= 0) Reject("a camera's size must be above 0");
    if (farClip <= nearClip) Reject("farClip must be beyond nearClip");
}

void Camera::OnEnable() { Shared<Compositor>().cameras.Add(*this); }
void Camera::OnDisable() { Shared<Compositor>().cameras.Remove(*this); }

// Among enabled cameras with the tag, the first in the Compositor's list wins. The result is null
// when there is none, so callers must check it.
Camera* Camera::Main() {
    constexpr std::string_view kTag = "MainCamera";
    Camera* main = nullptr;
    Shared<Compositor>().cameras.ForEach([&](Camera& camera) {
        if (!main && camera.Self().HasTag(kTag)) main = &camera;
    });
    if (main) return main;

    // While a scene wakes, a component may ask before the camera has been enabled.
    const Object* tagged = Object::FindByTag(kTag);
    main = tagged ? tagged->Get<Camera>() : nullptr;
    return main && main->IsEnabled() ? main : nullptr;
}

Vec2 Camera::HalfExtents() const { return {size * Screen::Aspect(), size}; }
// A size of 5 on a screen 1080 pixels high gives 108.
float Camera::PixelsPerUnit() const { return Screen::Size().y / (2 * std::max(size, kSmallestSize)); }
float Camera::DistanceTo(Vec3 point) const { return Dot(point - Self().Position(), Self().Forward()); }

// Turns and scales first, then shifts so that the camera's position lands in the middle of the
// screen. Depth is scaled to pixels too, whereas WorldToScreen leaves it in world units.
Mat4 Camera::WorldToScreenMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(Inverse(Self().Rotation())) * PixelsPerUnit();
    Mat4 matrix(turn);
    matrix[3] = Vec4(Flat(Screen::Size() / 2.0f) - turn * Self().Position(), 1);
    return matrix;
}

// With half extents of (10, 5), a point at (5, 0, 3) in the camera's space becomes (0.75, 0.5, 3).
// ViewportToWorld undoes these steps in reverse.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(Self().Rotation()) * (point - Self().Position());
    return Flat(Vec2(local) / (2.0f * HalfExtents()) + 0.5f, local.z);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Self().Position() + Self().Rotation() * Flat((Vec2(point) - 0.5f) * 2.0f * HalfExtents(), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Flat(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Flat(Screen::Size(), 1)); }
// The ray starts at the depth of the near plane, and its direction is the same for every point
// because there is no perspective.
Ray Camera::ScreenToRay(Vec2 point) const { return {ScreenToWorld(Flat(point, nearClip)), Self().Forward()}; }

}  // namespace engine
