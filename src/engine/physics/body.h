#pragma once

#include "engine/physics/collider.h"

namespace engine {

namespace physics {
class Simulation;
}

// Flies its object, with the colliders on and below it, and bounces it off solids with no loss of speed.
// It never turns and never pushes anything. To move it elsewhere, set the object's position: that is a
// jump, which meets nothing on the way.
class Body final : public Component {
public:
    static void Describe(Schema<Body>& s);

    Vec3 Velocity() const { return velocity_; }
    // Dropped while kinematic.
    void SetVelocity(Vec3 velocity);
    // Forces add up, and act for the length of the next step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse) { SetVelocity(velocity_ + impulse / mass); }

    // A kinematic body has no velocity and goes only where its object is put. Triggers still see it.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    float mass = 1;
    bool useGravity = false;
    // Keeps its z.
    bool planar = true;
    // While kinematic, it reports contacts with the solids that it is carried into.
    bool sensing = false;

    // Where its flight turned lately, on the physics clock, which runs from n to n + 1 through a step: for
    // whatever follows the drawn body and must not cut its corners.
    struct Bend {
        Vec3 position;
        double when;
    };
    std::span<const Bend> Bends() const { return bends_; }
    // The moment on the same clock at which it is drawn.
    double DrawnWhen() const { return drawnWhen_; }

    // For the engine.
    std::span<Collider* const> Colliders() const { return colliders_; }

private:
    friend class physics::ColliderIndex;
    friend class physics::Simulation;

    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 velocity_ = kZero;
    Vec3 force_ = kZero;
    bool kinematic_ = false;
    std::vector<Collider*> colliders_;

    void AddBend(Vec3 position, double when);

    // Where the last step left it, if it flew, and how far it had come.
    std::optional<Vec3> landing_;
    Vec3 stride_ = kZero;
    std::vector<Bend> bends_;  // oldest first
    double drawnWhen_ = 0;
};

// Makes its object's Body kinematic and carries it along with another, as the two stood when connected.
class FixedJoint final : public Component {
public:
    static void Describe(Schema<FixedJoint>& s);

    Body* Connected() const { return connected_; }
    // None lets the body go.
    void Connect(Body* body);

private:
    friend class physics::Simulation;

    struct Grip {
        Vec3 offset;
        Quat turn;
        bool wasKinematic;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Hold();
    void Release();
    void Follow();

    Ref<Body> connected_;
    std::optional<Grip> grip_;
};

}  // namespace engine
