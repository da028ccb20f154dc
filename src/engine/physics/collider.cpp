/*
 * Turns a collider's sizes and its object's world matrix into a volume in world space. Shape
 * builds the volume about the origin from the three scaled axes, and WorldVolume moves it to the
 * transformed centre. A move or a changed size only marks the collider stale in the index, which
 * asks for the new volume at its next refresh.
 */
#include "engine/physics/collider.h"

#include "engine/base/shared.h"
#include "engine/data/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/collider_index.h"

namespace engine {
namespace {

using physics::ColliderIndex;
using physics::Point;
using physics::Volume;

const Registered<BoxCollider, SphereCollider, CapsuleCollider> types;

// Each column is an axis times its scale, so its length gives the scale without its sign.
Point Scales(const glm::dmat3& axes) {
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

}  // namespace

void Collider::Describe(Schema<Collider>& s) {
    s.Field("trigger", &Collider::trigger_);
    s.Property("centre", &Collider::Centre, &Collider::SetCentre);
}

Bounds Collider::WorldBounds() const {
    // Worked out anew at each call, so it is right even while the stored placement is stale.
    const physics::Extent extent = WorldVolume().Bounds();
    return {extent.low, extent.high};
}

Object& Collider::Owner() const {
    const Body* body = Shared<ColliderIndex>().BodyOf(Self());
    return body ? body->Self() : Self();
}

Volume Collider::WorldVolume() const {
    const glm::dmat4 world = Self().WorldMatrix();
    // The fourth component of 1 makes the matrix's translation apply to the centre.
    return Shape(glm::dmat3(world)).Moved(world * glm::dvec4(centre_, 1));
}

void Collider::OnEnable() {
    Self().ReportMoves();
    Shared<ColliderIndex>().Add(*this);
}

void Collider::OnDisable() { Shared<ColliderIndex>().Remove(*this); }

void Collider::OnMoved() { Shared<ColliderIndex>().Invalidate(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& s) {
    s.Inherit<Collider>();
    s.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    s.Shorthand("size");
}

Volume BoxCollider::Shape(const glm::dmat3& axes) const {
    // The axes reach from the centre to the faces, hence half sizes: a size of 2 at scale 3 gives
    // an axis of length 3.
    const Point half = size_ / 2.0f;
    return {.axes = {axes[0] * half.x, axes[1] * half.y, axes[2] * half.z}};
}

void SphereCollider::Describe(Schema<SphereCollider>& s) {
    s.Inherit<Collider>();
    s.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
    s.Shorthand("radius");
}

Volume SphereCollider::Shape(const glm::dmat3& axes) const {
    const Point scales = Scales(axes);
    // A negative radius counts as 0. A radius of 0.5 under scales 1, 2 and 1 becomes 1.
    return {.radius = std::max(radius_, 0.0f) * std::max({scales.x, scales.y, scales.z})};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& s) {
    s.Inherit<Collider>();
    s.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    s.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    s.Property("axis", &CapsuleCollider::GetAxis, &CapsuleCollider::SetAxis);
}

Volume CapsuleCollider::Shape(const glm::dmat3& axes) const {
    const int along = static_cast<int>(axis_);
    const Point scales = Scales(axes);
    // The remainders pick the two axes across the shaft: for Y, which is 1, they are 2 and 0.
    Volume capsule{.radius =
                       std::max(radius_, 0.0f) * std::max(scales[(along + 1) % 3], scales[(along + 2) % 3])};
    // The round caps take up part of the height. Unscaled, height 4 and radius 0.5 leave a half
    // shaft of 1.5; height 1 leaves 0, so no axis is set and the volume is a sphere's. A positive
    // result also means that the scale divided by below is not 0.
    const double halfShaft = height_ / 2 * scales[along] - capsule.radius;
    if (halfShaft > 0) capsule.axes[along] = axes[along] * (halfShaft / scales[along]);
    return capsule;
}

}  // namespace engine
