/*
 * Takes a component through its life and searches its data for ways to another scene. Settle
 * compares the switch and the object's state with running_ and makes the calls that are due, while
 * Finish ends everything. Routines and connections are kept in lists here, so that hiding,
 * disabling or destroying can drop them together.
 */
#include "engine/scene/component.h"

#include "engine/data/action.h"
#include "engine/data/schema.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

// Declared ahead because it and ValueLeadsOn call each other, down through nested records and
// lists.
bool FieldsLeadOn(const Description& record, const void* owner);

// Actions may stand in records and lists as well as in fields of their own.
bool ValueLeadsOn(const ValueType& type, const void* value) {
    if (&type == &ValueTypeOf<Action>()) return static_cast<const Action*>(value)->LeadsOn();
    if (const Description* record = type.Record()) return FieldsLeadOn(*record, value);
    // Item gives null past the end: a list of three is asked for 0, 1, 2 and 3. A type without
    // items stops at 0 and leads nowhere.
    for (size_t i = 0; const void* item = type.Item(const_cast<void*>(value), i); ++i) {
        if (ValueLeadsOn(*type.ItemType(), item)) return true;
    }
    return false;
}

bool FieldsLeadOn(const Description& record, const void* owner) {
    bool leadsOn = false;
    for (const Field& field : record.fields) {
        field.Read(owner, [&](void* value) { leadsOn = leadsOn || ValueLeadsOn(*field.type, value); });
    }
    return leadsOn;
}

}  // namespace

bool Component::LeadsOn() const {
    return Described().leadsOn || FieldsLeadOn(Described(), dynamic_cast<const void*>(this));
}

bool AnythingLeadsOn(Object& object) {
    bool leadsOn = false;
    object.Walk(
        [&](Object& each) {
            for (const auto& component : each.Components()) leadsOn = leadsOn || component->LeadsOn();
        },
        /*includeInactive=*/true);
    return leadsOn;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the switch is noted; a later Settle reads it.
    if (created_) Settle();
}

void Component::Remove() { Shared<World>().RemoveLater(*this); }

RoutineHandle Component::Start(Routine routine, std::string_view name) {
    RoutineHandle handle;
    Launch(std::move(routine), name, handle);
    return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    // Stopped and cleared even if Launch then refuses, so on a hidden object the handle ends up
    // empty.
    handle.Stop();
    handle.Clear();
    Launch(std::move(routine), {}, handle);
}

void Component::Launch(Routine routine, std::string_view name, RoutineHandle& handle) {
    if (!object_->IsActive() || IsDestroyed()) return;
    // Swept only when full, so that starting a thousand routines does not take a thousand sweeps.
    if (routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
        // With 8 slots full and all running, room grows to 16. If only 3 still run, the 6 asked
        // for fit in the 8 there are, and the next sweep is five starts away.
        routines_.reserve(2 * routines_.size());
    }
    // The handle is filled before Begin, because the routine runs at once and may look at it or
    // start others, which can move the vector's elements.
    handle = routines_.emplace_back(Scheduler::Prepare(std::move(routine), name));
    Scheduler::Begin(handle);
}

void Component::Stop(std::string_view name) {
    for (const RoutineHandle& routine : routines_) {
        if (routine.state_->name == name) routine.Stop();
    }
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

void Component::StopListening(const EventBase& event) {
    std::erase_if(connections_, [&](const Connection& connection) { return connection.IsTo(event); });
}

void Component::CreateIfActive() {
    if (created_ || !object_->IsActive() || IsDestroyed()) return;
    // Set before the call, so that a Settle from within OnCreate does not create the component
    // again.
    created_ = true;
    OnCreate();
}

void Component::Settle() {
    CreateIfActive();
    const bool shouldRun = enabled_ && object_->IsActive() && !IsDestroyed();
    if (shouldRun == running_) return;
    // Changed before the callbacks, so that a nested Settle compares with the new state.
    running_ = shouldRun;
    if (running_) {
        World& world = Shared<World>();
        world.Enlist(*this);
        OnEnable();
        // OnEnable may have hidden the object and gone on subscribing.
        if (!running_) connections_.clear();
        if (world.enableHeard) world.enableHeard(*this);
    } else {
        // Dropped first, so that events raised from OnDisable no longer reach this component's
        // Listen handlers.
        connections_.clear();
        OnDisable();
    }
}

void Component::Finish() {
    // OnDestroy runs at most once, and only after OnCreate. The lists are cleared after it, which
    // also drops what it subscribes.
    if (std::exchange(created_, false)) OnDestroy();
    StopRoutines();
    connections_.clear();
    lastingConnections_.clear();
}

}  // namespace engine
