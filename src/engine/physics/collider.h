#pragma once

#include "engine/physics/placement.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

struct Bounds {
    Vec3 min = kZero;
    Vec3 max = kZero;

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
};

// A convex shape that bodies bounce off or, as a trigger, that notices what is inside it. It follows its
// object's pose, scale and layer; sizes are in the object's own units.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& s);

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }
    Vec3 Centre() const { return centre_; }
    void SetCentre(Vec3 centre) { Change(centre_, centre); }

    Bounds WorldBounds() const;
    // The object of the nearest Body at or above this collider; without one, the collider's own.
    Object& Owner() const;

    // For the engine.
    const physics::Placement& Placed() const { return placement_; }

protected:
    template <class Value>
    void Change(Value& field, Value value) {
        field = value;
        if (IsRunning()) OnMoved();
    }

private:
    friend class physics::ColliderIndex;

    // The shape about the origin, given the object's scaled axes.
    virtual physics::Volume Shape(const glm::dmat3& axes) const = 0;
    physics::Volume WorldVolume() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;

    bool trigger_ = false;
    Vec3 centre_ = kZero;
    physics::Placement placement_;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& s);

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }

private:
    physics::Volume Shape(const glm::dmat3& axes) const override;

    Vec3 size_ = kOne;
};

// Stays round: it grows by the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& s);

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

private:
    physics::Volume Shape(const glm::dmat3& axes) const override;

    float radius_ = 0.5f;
};

// Its height runs from tip to tip. Its radius grows by the larger of the two scales across it.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };
    friend constexpr auto NamesOf(Axis) { return "x y z"; }

    static void Describe(Schema<CapsuleCollider>& s);

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }
    Axis GetAxis() const { return axis_; }
    void SetAxis(Axis axis) { Change(axis_, axis); }

private:
    physics::Volume Shape(const glm::dmat3& axes) const override;

    float radius_ = 0.5f;
    float height_ = 1;
    Axis axis_ = Axis::Z;
};

// The beginning of a touch between two solids, as one of them is told of it after the bounce.
struct Contact {
    Collider& collider;  // the other one
    Object& object;      // its object, with the layer and tag that count
    Object& owner;       // its body's object; `object` again if it has no body
    Vec3 point;
    Vec3 normal;  // toward the receiver
};

}  // namespace engine
