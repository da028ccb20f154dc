#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/shared.h"
#include "engine/scene/component.h"

namespace engine {

// Owns every object and gives components their life-cycle and per-frame calls. The Engine drives it;
// game code goes through Object and Component.
class World {
public:
    World();

    Object& Top() { return *top_; }

    // Hears each component once it has been enabled, for taking stock of what a run has used.
    std::function<void(const Component&)> enableHeard;

    void CallFirstFrames();
    void CallSteps() { Call(Component::kStep, &Component::OnStep); }
    void CallFrames() { Call(Component::kFrame, &Component::OnFrame); }
    void CallLateFrames() { Call(Component::kLateFrame, &Component::OnLateFrame); }
    // Calls a function of Component on every running component.
    template <class Call, class... Args>
    void TellAll(Call call, Args... args) {
        std::vector<Object*> objects;
        top_->Walk([&](Object& object) { objects.push_back(&object); });
        for (Object* object : objects) object->Tell(call, args...);
    }

    // Carries out the destructions that are due and frees what has been destroyed.
    void EndFrame();
    // Destroys all but the persistent objects.
    void Unload();
    // Takes over the sleeping children of `scene` and wakes them.
    void Adopt(Object& scene);
    void Clear();

private:
    friend class Object;
    friend class Component;

    struct Doomed {
        Ref<Object> object;
        double at;
    };

    void Enlist(Component& component);
    void Call(Component::Phase phase, void (Component::*call)());
    void SettleChanged(size_t first);
    void DestroyLater(Object& object, float delay);
    void RemoveLater(Component& component) { removals_.push_back(component); }
    void Destroy(std::vector<Object*> roots);
    void Remove(Component& component);

    std::unique_ptr<Object> top_;
    std::vector<Ref<Component>> newcomers_;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> listed_;
    // A stack of components whose object has just been shown or hidden; their calls may push more.
    std::vector<Component*> changing_;
    std::vector<Doomed> doomed_;
    std::vector<Ref<Component>> removals_;
    std::vector<std::unique_ptr<Entity>> remains_;
};

}  // namespace engine
