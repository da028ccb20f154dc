/*
 * Switches objects on and off, wakes new ones, and copies and destroys them. Whether an object is
 * active follows from its own switch, its ancestors and whether it is awake or dying, and the
 * result is cached in `active_`. SettleActivity refreshes that for a subtree, gathers the affected
 * components in a list kept by World and lets World settle them. Copies are built asleep and woken
 * at the end, so that their components start with fields and pose in place.
 */
#include "engine/data/description.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Both components must be of the same type. The counterparts let a field that refers to something
// inside the copied subtree point to its twin.
void CopyFields(const Component& from, Component& to, const Counterparts& counterparts) {
    for (const Field& field : from.Described().fields) field.Copy(&from, &to, counterparts);
}

}  // namespace

bool Object::IsRunning(const Component& component) { return component.IsRunning(); }

Component& Object::Attach(std::unique_ptr<Component> component, std::string label) {
    // Owner and label are set before Settle, so the component knows where it belongs by then.
    component->object_ = this;
    component->label_ = std::move(label);
    Component& attached = *components_.emplace_back(std::move(component));
    attached.Settle();
    return attached;
}

void Object::SetActive(bool active) {
    if (ownActive_ == active) return;
    ownActive_ = active;
    SettleActivity();
}

// An object that was off simply ends up on, as the first call then changes nothing.
void Object::Reshow() {
    SetActive(false);
    SetActive(true);
}

void Object::Wake() {
    // Includes inactive objects, because a new subtree is inactive throughout and would otherwise
    // be skipped. All are marked before one settling pass goes over them.
    Walk([](Object& object) { object.awake_ = true; }, true);
    SettleActivity();
}

void Object::SettleActivity() {
    World& world = Shared<World>();
    // The list may already hold entries from a change still under way, so this call notes where
    // its own begin. An index stays valid when the list grows.
    const size_t first = world.changing_.size();
    CollectActivityChanges(world.changing_);
    world.SettleChanged(first);
}

void Object::CollectActivityChanges(std::vector<Component*>& changed) {
    // Reads the parent's cached state, so a parent has to be updated before its children, as the
    // order below ensures.
    const bool active = ownActive_ && awake_ && !dying_ && parent_ && parent_->active_;
    // Nothing below is visited when this object's state stands, since its children depend on it.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) {
            // Routines stop at once, while the whole subtree is still being gathered and before
            // World settles the list.
            component->StopRoutines();
            component->OnHidden();
        }
        changed.push_back(component.get());
    }
    for (const auto& child : children_) child->CollectActivityChanges(changed);
}

void Object::Destroy(float delay) { Shared<World>().DestroyLater(*this, delay); }

void Object::DestroyNow() { Shared<World>().Destroy({this}); }

void Object::Persist() {
    // Keeps the world pose, as SetParent does by default, and does nothing for an object that is
    // already topmost.
    SetParent(nullptr);
    persistent_ = true;
}

Object& Object::Copy(Object* parent) const {
    Object& copy = SleepingCopy(parent ? *parent : Top());
    copy.Wake();
    return copy;
}

Object& Object::Copy(Vec3 position, Quat rotation, Object* parent) const {
    Object& copy = SleepingCopy(parent ? *parent : Top());
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.Wake();
    return copy;
}

Object& Object::SleepingCopy(Object& parent) const {
    // Listed first, since the copy may be going into the very subtree that is copied.
    std::vector<const Object*> originals;
    const_cast<Object*>(this)->Walk([&](Object& object) { originals.push_back(&object); }, true);

    Counterparts counterparts;
    std::vector<std::pair<const Component*, Component*>> components;
    for (const Object* original : originals) {
        // Parents come first in the list, so the twin of the parent already exists here.
        auto& adopter = original == this ? parent : static_cast<Object&>(*counterparts[original->parent_]);
        Object& copy = adopter.AddSleepingChild(original->name_);
        copy.CopyOwnValues(*original);
        counterparts[original] = &copy;
        for (const auto& component : original->components_) {
            Component& twin = copy.Attach(Types::Of(typeid(*component)).Make<Component>(), component->label_);
            counterparts[component.get()] = &twin;
            components.emplace_back(component.get(), &twin);
        }
    }
    // A second pass, since a field may refer to an object or component later in the list, whose
    // twin did not exist during the first.
    for (const auto& [from, to] : components) CopyFields(*from, *to, counterparts);
    return static_cast<Object&>(*counterparts[this]);
}

// Writes the fields directly, which is enough because a new object starts out stale. `persistent_`
// and `drawOffset_` keep their defaults, so a copy of a persistent object is not persistent
// itself.
void Object::CopyOwnValues(const Object& original) {
    label_ = original.label_;
    tag_ = original.tag_;
    madeBy_ = original.madeBy_;
    layer_ = original.layer_;
    ownActive_ = original.ownActive_;
    position_ = original.position_;
    rotation_ = original.rotation_;
    euler_ = original.AuthoredEuler();
    scale_ = original.scale_;
}

}  // namespace engine
