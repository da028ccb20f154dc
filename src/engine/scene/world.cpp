/*
 * Runs the life-cycle of everything under one top object. An enlisted component waits among the
 * newcomers, gets its first-frame call, and then joins the phase lists that Call walks.
 * Destruction disables, finishes, expires and detaches in that order, and the memory stays in
 * remains_ until that is cleared. The calls made here may enable, spawn or destroy more, so the
 * walks over member lists go by index and the lists may grow meanwhile.
 */
#include "engine/scene/world.h"

#include "engine/data/description.h"
#include "engine/time/time.h"

namespace engine {
namespace {

std::vector<Component*> ComponentsUnder(const std::vector<Object*>& roots) {
    std::vector<Component*> all;
    const auto collect = [&](Object& object) {
        for (const auto& component : object.Components()) all.push_back(component.get());
    };
    for (Object* root : roots) root->Walk(collect, true);
    return all;
}

}  // namespace

World::World() : top_(new Object) { top_->active_ = top_->awake_ = true; }

void World::Enlist(Component& component) {
    if (!component.hadFirstFrame_) return newcomers_.push_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        const int bit = 1 << phase;
        // A component that is still listed for a phase is not added twice. The bits are per phase:
        // phase 2 has bit 4.
        if ((component.listedPhases_ | component.ignoredPhases_) & bit) continue;
        component.listedPhases_ |= bit;
        listed_[phase].push_back(component);
    }
}

void World::CallFirstFrames() {
    for (size_t i = 0; i < newcomers_.size(); ++i) {
        Component* component = newcomers_[i];
        // A component that stopped running before its turn is dropped without the call, and one
        // listed twice is called once.
        if (!component || !component->running_ || component->hadFirstFrame_) continue;
        // Set before Enlist, which would otherwise put the component back among the newcomers.
        component->hadFirstFrame_ = true;
        Enlist(*component);
        component->OnFirstFrame();
    }
    newcomers_.clear();
}

// Components leave the list only after a walk, so that off-then-on keeps its place and its call.
void World::Call(Component::Phase phase, void (Component::*call)()) {
    CallFirstFrames();
    std::vector<Ref<Component>>& listed = listed_[phase];
    // The count is fixed here, so components listed during the walk wait for this phase's next
    // call. Each reference is read at its turn, because an earlier call may have destroyed its
    // target.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i];
        if (component && component->running_) (component->*call)();
    }
    const int bit = 1 << phase;
    std::erase_if(listed, [bit](Component* component) {
        if (component && component->running_ && !(component->ignoredPhases_ & bit)) return false;
        // With the bit cleared, Enlist can list the component again once it is back.
        if (component) component->listedPhases_ &= ~bit;
        return true;
    });
}

// Handles only the entries from `first` up, and creates all of them before settling any. If three
// entries are in work and a callback destroys something, the nested call starts at 3 and cuts the
// stack back to 3, so the outer entries stay in place.
void World::SettleChanged(size_t first) {
    const size_t end = changing_.size();
    for (size_t i = first; i < end; ++i) changing_[i]->CreateIfActive();
    for (size_t i = first; i < end; ++i) changing_[i]->Settle();
    changing_.resize(first);
}

void World::DestroyLater(Object& object, float delay) {
    doomed_.push_back({object, Shared<Timeline>().now + delay});
}

// All are disabled before any is destroyed, and references hold until the last call has been made.
void World::Destroy(std::vector<Object*> roots) {
    // Skips roots whose destruction has already begun, as when a dying object's own calls destroy
    // it again.
    std::erase_if(roots, [](Object* root) { return root->dying_; });
    const size_t first = changing_.size();
    for (Object* root : roots) {
        root->Walk([](Object& object) { object.dying_ = true; }, true);
        root->CollectActivityChanges(changing_);
    }
    SettleChanged(first);

    // Gathered after the disabling calls, so components those calls added under the roots are
    // finished too.
    const std::vector<Component*> components = ComponentsUnder(roots);
    for (Component* component : components) component->Finish();
    for (Component* component : components) component->Expire();
    for (Object* root : roots) {
        root->Walk([](Object& object) { object.Expire(); }, true);
        remains_.push_back(root->Detach());
    }
}

void World::Remove(Component& component) {
    component.SetEnabled(false);
    component.Finish();
    component.Expire();
    auto& siblings = component.Self().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, which would otherwise free the component while callers may still
    // be using it.
    remains_.push_back(std::move(*place));
    siblings.erase(place);
}

void World::EndFrame() {
    for (size_t i = 0; i < removals_.size(); ++i) {
        if (removals_[i]) Remove(*removals_[i]);
    }
    removals_.clear();
    for (size_t i = 0; i < doomed_.size(); ++i) {
        // An object doomed at time 10 with a delay of 0.5 goes in the first EndFrame at 10.5 or
        // later. With no delay it is due in the next EndFrame, even when queued during this loop.
        if (doomed_[i].object && doomed_[i].at <= Shared<Timeline>().now) doomed_[i].object->DestroyNow();
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
    remains_.clear();
}

void World::Unload() {
    // What a dying object spawns goes too.
    for (bool clean = false; !clean;) {
        std::vector<Object*> leaving = top_->Children();
        std::erase_if(leaving, [](Object* object) { return object->persistent_; });
        // Judged before Destroy, so a round that destroyed something is followed by another, which
        // ends the loop only if nothing new has appeared.
        clean = leaving.empty();
        Destroy(std::move(leaving));
    }
    remains_.clear();
}

void World::Adopt(Object& scene) {
    // Taken before the new objects come in, so that OnSceneLoaded goes only to components that
    // were already here.
    const std::vector<Component*> survivors = ComponentsUnder({top_.get()});

    const std::vector<Object*> roots = scene.Children();
    const size_t first = changing_.size();
    for (Object* root : roots) {
        root->SetParent(nullptr, false);
        root->Walk([](Object& object) { object.awake_ = true; }, true);
        root->CollectActivityChanges(changing_);
    }
    // Components whose type goes first move ahead, each group keeping its order. Entries below
    // `first` belong to an outer call and are not touched.
    std::stable_partition(changing_.begin() + static_cast<ptrdiff_t>(first), changing_.end(),
                          [](Component* component) { return component->Described().goesFirst; });
    SettleChanged(first);

    for (Component* component : ComponentsUnder(roots)) {
        // New components get OnLoad even when they are not running; survivors hear of the scene
        // only if they are.
        if (!component->IsDestroyed()) component->OnLoad();
    }
    for (Component* component : survivors) {
        if (component->IsRunning()) component->OnSceneLoaded();
    }
}

// Takes persistent objects too, and repeats until nothing is left, so what dying objects spawn
// also goes.
void World::Clear() {
    while (top_->ChildCount() > 0) Destroy(top_->Children());
    remains_.clear();
}

}  // namespace engine
