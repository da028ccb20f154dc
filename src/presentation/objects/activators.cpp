// Components that show and hide other objects.

#include "core/game_manager.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// Shared base of the switches that work on one object. It only puts out Enable and Disable as
// hooks; when they are called is up to the data.
class ObjectSwitch : public Component {
public:
    Ref<Object> disableObject;

    // The hooks are bound through T, the final class, and not through ObjectSwitch. Enable is not
    // virtual, so this is what makes a derived class's own Enable the one that the hook calls.
    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("disableObject", &ObjectSwitch::disableObject).Required();
        s.Shorthand("disableObject");
        s.Hook("Enable", &T::Enable);
        s.Hook("Disable", &T::Disable);
    }

    void Enable() { ShowIfPresent(disableObject); }
    void Disable() { HideIfPresent(disableObject); }
};

// Adds nothing to the base; it gives the plain switch a type that can be registered.
class DisableObjekt final : public ObjectSwitch {};

// Shows its object only while the avatar is in play.
class Disable_EnableIfRun final : public ObjectSwitch {
public:
    // Hides the base's Enable instead of overriding it, and is reached through the T in Describe.
    // Outside a run, or with no GameManager, the call does nothing: the object is left as it is,
    // not hidden, and the request is not kept for later.
    void Enable() {
        const GameManager* hub = GameManager::Instance;
        if (hub && hub->GameState == GameManager::GameStates::Run) ObjectSwitch::Enable();
    }
};

class ActivateObject final : public Component {
public:
    std::vector<Ref<Object>> Objects;

    static void Describe(Schema<ActivateObject>& s) {
        s.Field("Objects", &ActivateObject::Objects);
        s.Shorthand("Objects");
        s.Hook("Activate", &ActivateObject::Activate);
        s.Hook("Deactivate", &ActivateObject::Deactivate);
    }

    // Touches just the entry picked by the index. Activate(0) followed by Activate(1) leaves both
    // shown until each is deactivated.
    void Activate(int i) { ShowIfPresent(ItemAt(Objects, i)); }
    void Deactivate(int i) { HideIfPresent(ItemAt(Objects, i)); }
};

class ActivateRandomFromList final : public Component {
public:
    std::vector<Ref<Object>> ActivatedObjects;

    static void Describe(Schema<ActivateRandomFromList>& s) {
        s.Field("ActivatedObjects", &ActivateRandomFromList::ActivatedObjects);
        s.Shorthand("ActivatedObjects");
        s.Hook("ActivateRandom", &ActivateRandomFromList::ActivateRandom);
    }

    // Shows one pick and hides nothing, so objects shown by earlier calls stay visible and
    // repeated calls add up.
    void ActivateRandom() { ShowIfPresent(RandomItem(ActivatedObjects)); }
};

// One object and the state it should get.
struct Activation {
    Ref<Object> GObject;
    // False by default, so an entry that names just an object hides it.
    bool Active = false;

    static void Describe(Schema<Activation>& s) {
        s.Field("GObject", &Activation::GObject).Required();
        s.Field("Active", &Activation::Active);
    }
};

// Works in list order, so for an object listed twice the later entry wins. The binding takes the
// members of Activation in the order they are declared.
void Apply(const std::vector<Activation>& activations) {
    for (const auto& [object, active] : activations) ShowIfPresent(object, active);
}

class SetActiveObjects final : public Component {
public:
    std::vector<Activation> Objects;

    static void Describe(Schema<SetActiveObjects>& s) {
        s.Field("Objects", &SetActiveObjects::Objects);
        s.Shorthand("Objects");
        s.Hook("SetActive", &SetActiveObjects::SetActive);
    }

    // Sets fixed states and does not toggle, so a second call in a row asks for the same result.
    void SetActive() { Apply(Objects); }
};

// The same in numbered sets.
class SetActiveObjectsList final : public Component {
public:
    // The outer index is the set's number. Applying one set does not undo another: objects named
    // only in set 0 keep their state when set 1 is applied.
    std::vector<std::vector<Activation>> ObjList;

    static void Describe(Schema<SetActiveObjectsList>& s) {
        s.Field("ObjList", &SetActiveObjectsList::ObjList);
        s.Shorthand("ObjList");
        s.Hook("SetActive", &SetActiveObjectsList::SetActive);
    }

    void SetActive(int set) { Apply(ItemAt(ObjList, set)); }
};

// Shows or hides the regular modules directly under some parents, and makes them solid again.
class SetActiveAllChildIn final : public Component {
public:
    struct Parent {
        Ref<Object> transform;
        bool SetActive = false;

        static void Describe(Schema<Parent>& s) {
            s.Field("transform", &Parent::transform).Required();
            s.Field("SetActive", &Parent::SetActive);
        }
    };

    // Read in OnEnable, so a change made later has no effect until the component is enabled again.
    bool activeOnLose = false;
    std::vector<Parent> Parents;

    static void Describe(Schema<SetActiveAllChildIn>& s) {
        s.Field("activeOnLose", &SetActiveAllChildIn::activeOnLose);
        s.Field("Parents", &SetActiveAllChildIn::Parents);
        s.Hook("SetActive", &SetActiveAllChildIn::SetActive);
    }

    void SetActive() {
        for (const auto& [parent, active] : Parents) {
            // An empty parent ends the loop before its children are counted. Only direct children
            // are visited, not their own children.
            for (int i = 0; parent && i < parent->ChildCount(); ++i) {
                Object& child = *parent->Child(i);
                // Children on other layers keep both their visibility and their collider state.
                if (child.Layer() != Layers::kRegular) continue;
                child.SetActive(active);
                // Done whichever way `active` goes, so a module hidden now is already solid when
                // something shows it later. A child need not have a collider.
                EnableIfPresent(child.Get<Collider>());
            }
        }
    }

private:
    void OnEnable() override {
        if (activeOnLose) Listen(GameManager::LoseEvent, &SetActiveAllChildIn::SetActive);
    }
};

// Sets each listed object to its own state when the attempt is lost. The component must have been
// enabled before the loss to hear of it.
class SetActiveAfterLose final : public Component {
public:
    struct Entry {
        Ref<Object> gameObject;
        bool activate = false;

        static void Describe(Schema<Entry>& s) {
            s.Field("gameObject", &Entry::gameObject).Required();
            s.Field("activate", &Entry::activate);
        }
    };

    std::vector<Entry> Objects;

    static void Describe(Schema<SetActiveAfterLose>& s) {
        s.Field("Objects", &SetActiveAfterLose::Objects);
        s.Shorthand("Objects");
    }

private:
    void OnEnable() override {
        // The list is walked when the event comes, not when the listener is added, so it is the
        // entries of that moment that count.
        Listen(GameManager::LoseEvent, [this] {
            for (const auto& [object, active] : Objects) ShowIfPresent(object, active);
        });
    }
};

// Can only show objects; hiding some after a win needs another component.
class ActiveAfterWin final : public Component {
public:
    std::vector<Ref<Object>> Objects;

    static void Describe(Schema<ActiveAfterWin>& s) {
        s.Field("Objects", &ActiveAfterWin::Objects);
        s.Shorthand("Objects");
    }

private:
    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { ShowAll(Objects); });
    }
};

// Shows its objects one after another.
class StepEnable final : public Component {
public:
    std::vector<Ref<Object>> EnableObjects;
    float Delay = 0.05f;

    static void Describe(Schema<StepEnable>& s) {
        s.Field("EnableObjects", &StepEnable::EnableObjects);
        s.Field("Delay", &StepEnable::Delay);
        s.Shorthand("EnableObjects");
    }

private:
    // Started from the first frame and not from OnEnable, so showing the component again does not
    // replay the sequence.
    void OnFirstFrame() override { Start(ShowInTurn()); }

    // Waits after each object, so the first has no delay before it. With the default of 0.05, four
    // objects appear about 0, 0.05, 0.1 and 0.15 seconds after the start.
    Routine ShowInTurn() {
        for (const Ref<Object>& object : EnableObjects) {
            ShowIfPresent(object);
            co_await Seconds(Delay);
        }
    }
};

// Keeps an object out of the scene's first moments.
class StartDisabledDelay final : public Component {
public:
    Ref<Object> DisGameObject;
    float Delay = 1;

    static void Describe(Schema<StartDisabledDelay>& s) {
        s.Field("DisGameObject", &StartDisabledDelay::DisGameObject).Required();
        s.Field("Delay", &StartDisabledDelay::Delay);
    }

private:
    void OnFirstFrame() override { Start(HoldBack()); }

    // Shows the object when the time is up whatever happened to it meanwhile, so one hidden again
    // by other code during the wait still appears.
    Routine HoldBack() {
        HideIfPresent(DisGameObject);
        co_await Seconds(Delay);
        ShowIfPresent(DisGameObject);
    }
};

const Registered<DisableObjekt, Disable_EnableIfRun, ActivateObject, ActivateRandomFromList, SetActiveObjects,
                 SetActiveObjectsList, SetActiveAllChildIn, SetActiveAfterLose, ActiveAfterWin, StepEnable,
                 StartDisabledDelay>
    types;

}  // namespace
}  // namespace game
