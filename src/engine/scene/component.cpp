#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (created_) Settle();
}

void Component::Remove() { Shared<World>().RemoveLater(*this); }

RoutineHandle Component::Start(Routine routine, std::string_view name) {
    RoutineHandle handle;
    Launch(std::move(routine), name, handle);
    return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle.Clear();
    Launch(std::move(routine), {}, handle);
}

void Component::Launch(Routine routine, std::string_view name, RoutineHandle& handle) {
    if (!object_->IsActive() || IsDestroyed()) return;
    // Swept only when full, so that starting a thousand routines does not take a thousand sweeps.
    if (routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
        routines_.reserve(2 * routines_.size());
    }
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
    created_ = true;
    OnCreate();
}

void Component::Settle() {
    CreateIfActive();
    const bool shouldRun = enabled_ && object_->IsActive() && !IsDestroyed();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        World& world = Shared<World>();
        world.Enlist(*this);
        OnEnable();
        // OnEnable may have hidden the object and gone on subscribing.
        if (!running_) connections_.clear();
        if (world.enableHeard) world.enableHeard(*this);
    } else {
        connections_.clear();
        OnDisable();
    }
}

void Component::Finish() {
    if (std::exchange(created_, false)) OnDestroy();
    StopRoutines();
    connections_.clear();
    lastingConnections_.clear();
}

}  // namespace engine
