/*
 * Keeps a body's motion state and registers it with the collider index and the simulation for as
 * long as it is enabled. A joint makes its own object's body kinematic and stores its pose
 * relative to the connected one; Follow then places the object from that grip. Letting go puts
 * back the kinematic setting found when the grip was taken.
 */
#include "engine/physics/body.h"

#include "engine/base/shared.h"
#include "engine/data/schema.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

using physics::ColliderIndex;
using physics::Simulation;

const Registered<Body, FixedJoint> types;

}  // namespace

void Body::Describe(Schema<Body>& s) {
    s.Field("mass", &Body::mass);
    s.Field("gravity", &Body::useGravity);
    s.Field("planar", &Body::planar);
    s.Field("sensing", &Body::sensing);
    s.Property("kinematic", &Body::IsKinematic, &Body::SetKinematic);
    s.Property("velocity", &Body::Velocity, &Body::SetVelocity);
}

void Body::SetVelocity(Vec3 velocity) {
    if (!kinematic_) velocity_ = planar ? Flat(velocity) : velocity;
}

void Body::AddForce(Vec3 force) {
    if (!kinematic_) force_ += force;
}

void Body::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (!kinematic) return;
    // A body that is made dynamic again starts at rest, with no force left from before.
    velocity_ = force_ = kZero;
    landing_.reset();
}

void Body::Validate() {
    if (mass <= 0) Reject("expected a mass above 0");
}

void Body::OnEnable() {
    Shared<ColliderIndex>().Add(*this);
    Shared<Simulation>().bodies.Add(*this);
}

void Body::AddBend(Vec3 position, double when) {
    // Enough for the corners of a few frames at the highest speed.
    constexpr std::size_t kMostBends = 16;
    // The oldest bend is at the front, so dropping it keeps the list in order of time.
    if (bends_.size() == kMostBends) bends_.erase(bends_.begin());
    bends_.push_back({position, when});
}

void Body::OnDisable() {
    Shared<Simulation>().bodies.Remove(*this);
    Shared<ColliderIndex>().Remove(*this);
    Self().SetDrawOffset(kZero);
    force_ = kZero;
    landing_.reset();
    bends_.clear();
}

void FixedJoint::Describe(Schema<FixedJoint>& s) {
    s.Needs<Body>();
    s.Property(
        "connected", [](FixedJoint& joint) { return joint.connected_; }, &FixedJoint::Connect);
    s.Shorthand("connected");
}

void FixedJoint::Connect(Body* body) {
    // The old grip must go first: otherwise the new one would record the kinematic state that the
    // joint itself had set.
    Release();
    connected_ = body;
    if (IsRunning()) Hold();
}

void FixedJoint::OnEnable() {
    Shared<Simulation>().joints.Add(*this);
    Hold();
}

void FixedJoint::OnDisable() {
    Shared<Simulation>().joints.Remove(*this);
    Release();
}

void FixedJoint::Hold() {
    if (!connected_) return;
    const Object& anchor = connected_->Self();
    const Quat undo = Inverse(anchor.Rotation());
    // The offset is in the anchor's own frame. With the anchor at (2, 0, 0), turned 90 degrees
    // about z, and this object at (2, 3, 0), it is (3, 0, 0), which Follow turns back into (0, 3,
    // 0).
    grip_ = {undo * (Self().Position() - anchor.Position()), undo * Self().Rotation(),
             Own<Body>().IsKinematic()};
    Own<Body>().SetKinematic(true);
}

void FixedJoint::Release() {
    Body* body = Self().Get<Body>();
    if (grip_ && body) body->SetKinematic(grip_->wasKinematic);
    grip_.reset();
}

void FixedJoint::Follow() {
    if (!connected_) return Release();
    const Object& anchor = connected_->Self();
    // Relies on a grip: a running joint with a connected body has one, since both Connect and
    // OnEnable call Hold.
    Self().SetPosition(anchor.Position() + anchor.Rotation() * grip_->offset);
    Self().SetRotation(anchor.Rotation() * grip_->turn);
}

}  // namespace engine
