/*
 * Stores an object's pose relative to its parent and derives the world pose when it is asked for.
 * The local setters write a value and call MarkMoved, which marks the subtree stale; the next read
 * runs RefreshPose, which brings the ancestors up to date first. Setters that take world values
 * convert them to the parent's space and end in the local ones.
 */
#include "engine/scene/component.h"

namespace engine {
namespace {

// A flattened axis cannot be undone; it maps to zero instead of to infinity.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0 ? v[axis] / scale[axis] : 0;
    return v;
}

// Projects each column of the matrix on the matching axis. Unlike a column's length, this keeps
// the sign, so a mirrored axis gives -1 and not 1.
Vec3 ScaleAlong(Quat axes, const Mat4& matrix) {
    const glm::mat3 turn = glm::mat3_cast(axes);
    return {Dot(turn[0], Vec3(matrix[0])), Dot(turn[1], Vec3(matrix[1])), Dot(turn[2], Vec3(matrix[2]))};
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    rotation_ = rotation;
    eulerIsCurrent_ = false;
    MarkMoved();
}

void Object::SetLocalEuler(Vec3 angles) {
    SetLocalRotation(FromEuler(angles));
    // Has to follow SetLocalRotation, which declares the stored angles out of date.
    euler_ = angles;
    eulerIsCurrent_ = true;
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    MarkMoved();
}

Quat Object::Rotation() const {
    if (stale_) RefreshPose();
    return worldRotation_;
}

Vec3 Object::WorldScale() const { return ScaleAlong(Rotation(), WorldMatrix()); }

void Object::SetPosition(Vec3 position) {
    // A topmost object takes world values as local ones, which relies on the top object having no
    // offset, turn or scale of its own.
    SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Normalized(Parent() ? Inverse(parent_->Rotation()) * Normalized(rotation) : rotation));
}

void Object::MatchWorldScale(const Mat4& world) {
    // With a local scale of one, WorldScale gives what the ancestors contribute. If that is 2 and
    // 6 is wanted, the local scale becomes 3.
    SetLocalScale(kOne);
    SetLocalScale(Unscale(ScaleAlong(Rotation(), world), WorldScale()));
}

void Object::RotateAround(Vec3 point, Quat turn) {
    SetPosition(point + turn * (Position() - point));
    RotateInWorld(turn);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction, so the rotation is left alone.
    if (!Near(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? parent_->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in the reverse of the order in which RefreshPose applies
    // them. For an object at x 2 with scale 2, world x 6 becomes (6 - 2) / 2 = 2.
    return Unscale(Inverse(rotation_) * (inParent - position_), scale_);
}

Vec3 Object::DrawOffset() const {
    Vec3 offset = kZero;
    for (const Object* object = this; object; object = object->parent_) offset += object->drawOffset_;
    return offset;
}

// Below a stale object everything is stale already, so moving one twice in a frame is cheap.
void Object::MarkMoved() {
    ++anyPoseVersion_;
    if (stale_) return;
    // Set before the components are told, so that one which reads the pose in OnMoved gets the new
    // one.
    stale_ = true;
    if (reportsMoves_) Tell(&Component::OnMoved);
    for (const auto& child : children_) child->MarkMoved();
}

void Object::RefreshPose() const {
    worldRotation_ = Normalized(rotation_);
    const glm::mat3 axes = glm::mat3_cast(worldRotation_);
    world_ = Mat4(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                  Vec4(position_, 1));
    if (parent_) {
        // WorldMatrix also refreshes the parent's rotation, which is why the next line can read
        // that field directly. It also means that no object is fresh below a stale one, as
        // MarkMoved assumes.
        world_ = parent_->WorldMatrix() * world_;
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    stale_ = false;
    // Raised on refresh, not on each move, so several moves between two reads count as one.
    ++poseVersion_;
}

}  // namespace engine
