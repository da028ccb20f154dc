#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
struct Contact;
struct Scope;

// One behaviour of an object. Scene data makes it and fills its described fields; the engine then calls
// the On... functions. Constructors and destructors do nothing but hold defaults.
class Component : public Entity {
public:
    Object& Self() const { return *object_; }
    // Tells two components of one type apart in data: `AudioSource#hum`.
    const std::string& Label() const { return label_; }

    // The component's own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }
    // Takes this component off its object at the end of the frame.
    void Remove();

    // A component of the same object that Describe has asked for with Needs<T>().
    template <class T>
    T& Own() const {
        return *Ref<T>(object_->Get<T>());
    }

    // A routine runs at once, up to its first wait. Hiding the object ends it, disabling the component
    // does not, and on a hidden object nothing starts.
    RoutineHandle Start(Routine routine, std::string_view name = {});
    // Stops what the handle holds and starts the routine in its place.
    void Restart(RoutineHandle& handle, Routine routine);
    void Stop(const RoutineHandle& handle) { handle.Stop(); }
    void Stop(std::string_view name);
    void StopRoutines();

    // When every field has been read, for data that names other objects in a syntax of its own.
    virtual void Link(const Scope&) {}
    // Whether it can take the player on to another scene: by itself, or by an action of its data that
    // calls a hook that does.
    virtual bool LeadsOn() const;
    // Once the scene's data has been read, before anything wakes: Reject() what cannot work.
    virtual void Validate() {}
    // When the scene has loaded, even on an inactive object.
    virtual void OnLoad() {}
    // When the object is first active, even if this component is disabled. Whatever wakes together is
    // all created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first OnStep or OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnStep() { Ignore(kStep); }
    virtual void OnFrame() { Ignore(kFrame); }
    // After animation, before drawing.
    virtual void OnLateFrame() { Ignore(kLateFrame); }
    virtual void OnDisable() {}
    // As the object is hidden, even if this component is disabled. Only for forgetting its own state.
    virtual void OnHidden() {}
    virtual void OnDestroy() {}

    // These reach running components only.
    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // A finger went down on the object's collider.
    virtual void OnPress() {}
    // After Object::ReportMoves: the pose, parent or layer is changing. Note it, and look later. There may
    // be no further call until the pose has been read.
    virtual void OnMoved() {}
    // To persistent objects.
    virtual void OnSceneLoaded() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}

protected:
    // Subscribes a member function or a lambda until this component is disabled.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        connections_.push_back(event.Connect(Bind(std::move(handler)), this));
    }
    template <class... Args, class Handler>
    void ListenUntilDestroyed(Event<Args...>& event, Handler handler) {
        lastingConnections_.push_back(event.Connect(Bind(std::move(handler)), this));
    }
    void StopListening(const EventBase& event);

private:
    friend class Object;
    friend class World;

    enum Phase : uint8_t { kStep, kFrame, kLateFrame, kPhaseCount };

    template <class Handler>
    static Handler Bind(Handler handler) {
        return handler;
    }
    template <class Result, class Owner, class... Params>
    auto Bind(Result (Owner::*method)(Params...)) {
        static_assert(!std::is_same_v<Result, Routine>, "a routine must be started: listen with a lambda");
        return [owner = static_cast<Owner*>(this), method](Params... params) { (owner->*method)(params...); };
    }

    // A call that is not overridden takes itself off the engine's list.
    void Ignore(Phase phase) { ignoredPhases_ |= 1 << phase; }
    void Launch(Routine routine, std::string_view name, RoutineHandle& handle);
    void CreateIfActive();
    // Brings the component in line with its switch and its object, calling OnEnable or OnDisable.
    void Settle();
    void Finish();

    Object* object_ = nullptr;
    std::string label_;
    std::vector<Connection> connections_;
    std::vector<Connection> lastingConnections_;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
    uint8_t ignoredPhases_ = 0;
    uint8_t listedPhases_ = 0;
};

// Whether anything on the object or below it, shown or hidden, can take the player on to another scene.
bool AnythingLeadsOn(Object& object);

}  // namespace engine
