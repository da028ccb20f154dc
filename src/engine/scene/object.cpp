/*
 * Keeps the scene tree: it creates objects, moves them between parents and finds them by name, tag
 * or path. A parent owns its children through unique pointers, and each child holds a plain
 * pointer back, so the two sides have to change together. Detach takes an object out of both;
 * SetParent and SetSiblingIndex put it back in. Changing the parent also affects world pose and
 * activity, so SetParent finishes by updating both.
 */
#include "engine/scene/object.h"

#include "engine/base/strings.h"
#include "engine/data/project.h"
#include "engine/data/schema.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const Registered<Object> types;

}  // namespace

void Object::Describe(Schema<Object>& s) {
    s.Property("position", &Object::LocalPosition, &Object::SetLocalPosition);
    // Reads the angles as last written where they still hold, so 270 comes back as 270 and not as
    // an equal turn of -90.
    s.Property(
        "rotation", [](Object& o) { return EulerData{o.AuthoredEuler()}; },
        [](Object& o, EulerData data) { o.SetLocalEuler(data.angles); });
    s.Property("scale", &Object::LocalScale, &Object::SetLocalScale);
    // Reads the object's own switch, not whether it is shown, so a hidden ancestor does not leak
    // into the value.
    s.Property("active", &Object::IsOwnActive, &Object::SetActive);
    s.Property(
        "layer", [](Object& o) { return LayerName{o.layer_}; },
        [](Object& o, LayerName layer) { o.SetLayer(layer.number); });
    s.Property(
        "tag", [](Object& o) { return TagName{o.tag_}; },
        [](Object& o, const TagName& tag) { o.SetTag(tag.text); });
    s.Hook("Reshow", &Object::Reshow);
    s.Hook("Destroy", [](Object& o) { o.Destroy(); });
}

Object::Object() = default;
Object::~Object() = default;

Object& Object::Top() { return Shared<World>().Top(); }

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Top()).AddSleepingChild(std::move(name));
    object.Wake();
    return object;
}

Object& Object::AddSleepingChild(std::string name) {
    // The object lives on the heap, so references to it survive when the vector of children grows.
    Object& child = *children_.emplace_back(new Object);
    child.name_ = std::move(name);
    child.parent_ = this;
    return child;
}

Object* Object::FindByName(std::string_view name) {
    Object* found = nullptr;
    Top().Walk([&](Object& object) {
        // Walk cannot be stopped early; the test on `found` keeps the first match from being
        // replaced by later ones.
        if (!found && object.name_ == name) found = &object;
    });
    return found;
}

Object* Object::FindByTag(std::string_view tag) {
    const std::vector<Object*> all = FindAllByTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Object::FindAllByTag(std::string_view tag) {
    std::vector<Object*> all;
    Top().Walk([&](Object& object) {
        if (object.HasTag(tag)) all.push_back(&object);
    });
    return all;
}

// Parent() is null for a topmost object, which keeps the unseen top object out of the path.
std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name_ : name_; }

// The layer is part of what PoseVersion covers, so the versions are raised by hand. The matrix is
// still right and is not marked stale, and children keep their own layers.
void Object::SetLayer(int layer) {
    layer_ = layer;
    ++poseVersion_;
    ++anyPoseVersion_;
    if (reportsMoves_) Tell(&Component::OnMoved);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    Object& adopter = parent ? *parent : Top();
    // Adopting an ancestor would close a loop in which objects own each other. The same test stops
    // the top object, which has no parent to be detached from, since whatever hangs in the scene
    // is within it.
    if (&adopter == parent_ || dying_ || adopter.dying_ || adopter.IsWithin(*this)) return;

    // Taken before the move, because the world pose is worked out through `parent_`.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Mat4 world = WorldMatrix();
    adopter.children_.push_back(Detach());
    parent_ = &adopter;
    // The cached matrix still belongs to the old parent. The setters below return early when a
    // local value happens to stay the same, so they cannot be relied on to mark it stale.
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // Comes after the rotation, as the scale is measured along the object's new axes.
        MatchWorldScale(world);
    }
    // Last, so that components switched on or off by the new parent find the final pose.
    SettleActivity();
}

// Needs a parent. The caller must store the result, for dropping it destroys the object and its
// subtree.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

// The index counts among the other siblings, since the object is taken out first. With A, B, C,
// moving A to 2 gives B, C, A, and larger numbers do the same.
void Object::SetSiblingIndex(int index) {
    if (dying_) return;
    Object* parent = parent_;
    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()),
                             std::move(self));
}

// A key without a label takes the first child of that name, whatever its label; "Slot#2" needs
// both to match.
Object* Object::ChildByKey(std::string_view key) const {
    const auto [name, label] = Split(key, '#');
    for (const auto& child : children_) {
        if (child->name_ == name && (label.empty() || child->label_ == label)) return child.get();
    }
    return nullptr;
}

Object* Object::Find(std::string_view path) const {
    auto* object = const_cast<Object*>(this);
    while (object && !path.empty()) {
        const auto [step, rest] = Split(path, '/');
        if (step == "..") {
            // Uses `parent_` and not Parent(), so ".." can step up to the top object; one step
            // further ends the search with null.
            object = object->parent_;
        } else if (step != ".") {
            object = object->ChildByKey(step);
        }
        path = rest;
    }
    return object;
}

Object* Object::Resolve(std::string_view path) const {
    if (path.empty() || path.starts_with('.')) return Find(path);
    if (path.starts_with('/')) return parent_ ? parent_->Resolve(path) : Find(path.substr(1));
    // The nearest level that knows the first name is final. If the rest of the path fails there,
    // levels further out are not tried.
    if (ChildByKey(Split(path, '/').first)) return Find(path);
    return parent_ ? parent_->Resolve(path) : nullptr;
}

// Starts where Resolve would start, then walks until a step fails. For "Panel/Title" where Panel
// has no Title, it returns Panel; if no level knows the first name, it returns this object.
const Object& Object::Reached(std::string_view path) const {
    const Object* from = this;
    if (path.starts_with('/')) {
        while (from->parent_) from = from->parent_;
        path.remove_prefix(1);
    } else if (!path.empty() && !path.starts_with('.')) {
        for (const Object* holder = this; holder; holder = holder->parent_) {
            if (holder->ChildByKey(Split(path, '/').first)) {
                from = holder;
                break;
            }
        }
    }
    while (!path.empty()) {
        const auto [step, rest] = Split(path, '/');
        const Object* next = step == ".."                  ? from->parent_
                             : step == "." || step.empty() ? from
                                                           : from->ChildByKey(step);
        if (!next) break;
        from = next;
        path = rest;
    }
    return *from;
}

}  // namespace engine
