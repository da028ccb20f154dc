#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/node.h"
#include "engine/maths/maths.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
template <class T>
class Schema;

// A thing in a scene: a name, a pose, children and components. The scene owns it; others hold a Ref.
// Pointers and references that its functions return are good until the end of the frame.
class Object final : public Entity {
public:
    static void Describe(Schema<Object>& s);
    // For the engine. Game code uses Create, Copy or a Prefab.
    Object();
    ~Object() override;

    // A new empty object, at the top of the scene without a parent.
    static Object& Create(std::string name, Object* parent = nullptr);
    // Searches find active objects, persistent ones too, in scene order.
    static Object* FindByName(std::string_view name);
    static Object* FindByTag(std::string_view tag);
    static std::vector<Object*> FindAllByTag(std::string_view tag);
    template <class T>
    static T* FindComponent() {
        return Top().GetInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindComponents() {
        return Top().GetAllInChildren<T>();
    }
    // The unseen parent of a scene's topmost objects.
    static Object& Top();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The name in paths: with "#label" where siblings share a name.
    std::string Key() const { return label_.empty() ? name_ : name_ + "#" + label_; }
    // The names from the top of the scene down, for messages.
    std::string Path() const;
    // The descriptions in data that made it, if data did.
    const Makers& MadeBy() const { return madeBy_; }
    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Shown itself, and so are all its ancestors.
    bool IsActive() const { return active_; }
    bool IsOwnActive() const { return ownActive_; }
    // Being destroyed: its components are being disabled for the last time.
    bool IsDying() const { return dying_; }
    // Calls OnEnable or OnDisable throughout the subtree before it returns.
    void SetActive(bool active);
    // Off, then on: starts the object's animations and effects afresh.
    void Reshow();

    // At the end of this frame, or of the one in which the scaled delay has passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    // Moves the object to the top of the scene and keeps it across scene loads.
    void Persist();

    // A copy of the subtree with its current described fields and the same local pose. References that
    // point inside the subtree are remapped; routines and private state are not copied.
    Object& Copy(Object* parent = nullptr) const;
    // The copy stands at this world pose before it wakes.
    Object& Copy(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    void SetParent(Object* parent, bool keepWorldPose = true);
    // True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // None when out of range.
    Object* Child(int index) const {
        return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
    }
    // A snapshot, safe to walk while the children change.
    std::vector<Object*> Children() const;
    // A descendant by path ("Panel/Title"), active or not.
    Object* Find(std::string_view path) const;
    // As paths in data are read: "." and ".." work, "/" starts at the top, and otherwise the first name
    // is looked for among this object's children, then its siblings, and so on outwards.
    Object* Resolve(std::string_view path) const;
    // The last object that a path which Resolve does not find leads to, to say where the search failed.
    const Object& Reached(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Visits this object and its descendants, parents first.
    template <class Visit>
    void Walk(Visit&& visit, bool includeInactive = false) {
        if (!includeInactive && !active_) return;
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components_) {
            if (T* found = As<T>(*component)) all.push_back(found);
        }
        return all;
    }
    // These three look at the object itself first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) {
            const Object& child = *children_[i];
            if (includeInactive || child.active_) found = child.GetInChildren<T>(includeInactive);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        Walk(
            [&](Object& object) {
                for (T* found : object.GetAll<T>()) all.push_back(found);
            },
            includeInactive);
        return all;
    }
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component, std::string label = {});

    // Calls a function of Component on each running component.
    template <class Call, class... Args>
    void Tell(Call call, Args&&... args) {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (IsRunning(*components_[i])) (components_[i].get()->*call)(args...);
        }
    }

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // Exact unless a turned object has an unevenly scaled ancestor.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // About the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(Normalized(Normalized(rotation_) * turn)); }
    void RotateInWorld(Quat turn) { SetRotation(turn * Rotation()); }
    void RotateAround(Vec3 point, Quat turn);
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& WorldMatrix() const {
        if (stale_) RefreshPose();
        return world_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever the world pose or the layer may have, so that systems can cache what they derive.
    uint32_t PoseVersion() const {
        if (stale_) RefreshPose();
        return poseVersion_;
    }
    // The same for all objects together.
    static uint64_t AnyPoseVersion() { return anyPoseVersion_; }
    // From now on the object's components get OnMoved.
    void ReportMoves() { reportsMoves_ = true; }

    // Shifts where the subtree is drawn, not where it is: bodies glide between physics steps this way.
    void SetDrawOffset(Vec3 worldOffset) { drawOffset_ = worldOffset; }
    Vec3 DrawOffset() const;
    // What a camera or a follower should track, or it would judder.
    Vec3 DrawnPosition() const { return Position() + DrawOffset(); }

private:
    friend class World;
    friend class Builder;

    template <class T>
    static T* As(Component& component) {
        return dynamic_cast<T*>(&component);
    }
    static bool IsRunning(const Component& component);

    // A new child that sleeps, whatever its switch says, until it is woken.
    Object& AddSleepingChild(std::string name);
    void Wake();
    // Applies the switches of the subtree and its ancestors, with all the calls that follow.
    void SettleActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    std::unique_ptr<Object> Detach();
    Object* ChildByKey(std::string_view key) const;
    Object& SleepingCopy(Object& parent) const;
    void CopyOwnValues(const Object& original);
    void MarkMoved();
    void MatchWorldScale(const Mat4& world);
    void RefreshPose() const;
    Vec3 AuthoredEuler() const { return eulerIsCurrent_ ? euler_ : LocalEuler(); }

    static inline uint64_t anyPoseVersion_ = 0;

    std::string name_;
    std::string label_;
    std::string tag_;
    int layer_ = 0;
    bool ownActive_ = true;
    bool active_ = false;
    bool awake_ = false;
    bool dying_ = false;
    bool persistent_ = false;
    bool reportsMoves_ = false;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_ = kZero;
    Quat rotation_ = kNoRotation;
    Vec3 scale_ = kOne;
    Vec3 drawOffset_ = kZero;
    // The angles as last written, so that animating one of them does not scramble the others.
    Vec3 euler_ = kZero;
    bool eulerIsCurrent_ = true;

    mutable bool stale_ = true;
    mutable uint32_t poseVersion_ = 0;
    mutable Quat worldRotation_ = kNoRotation;
    mutable Mat4 world_{1};
    Makers madeBy_;
};

}  // namespace engine
