// Components that switch colliders, and triggers that pass on what enters them.

#include "core/game_manager.h"
#include "presentation/if_present.h"
#include "presentation/objects/triggers.h"

namespace game {
namespace {

// Describes only the collider field. Hooks are left to the derived classes, since one of them is
// driven by an event and offers none.
class ColliderSwitch : public Component {
public:
    Ref<Collider> collider;

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("collider", &ColliderSwitch::collider).Required();
        s.Shorthand("collider");
    }

    void EnableCollider() { EnableIfPresent(collider); }
    void DisableCollider() { EnableIfPresent(collider, false); }
};

class ColliderEnableDisable final : public ColliderSwitch {
public:
    // Hides the base's template, so it has to call that itself or the collider field would be
    // lost.
    static void Describe(Schema<ColliderEnableDisable>& s) {
        ColliderSwitch::Describe(s);
        s.Hook("EnableCollider", &ColliderEnableDisable::EnableCollider);
        s.Hook("DisableCollider", &ColliderEnableDisable::DisableCollider);
    }
};

class EnableColliderAfterLose final : public ColliderSwitch {
    void OnEnable() override { Listen(GameManager::LoseEvent, &EnableColliderAfterLose::EnableCollider); }
};

class EnableOnTriggerEnter final : public Component {
public:
    Ref<Object> gameobject;

    static void Describe(Schema<EnableOnTriggerEnter>& s) {
        s.Field("gameobject", &EnableOnTriggerEnter::gameobject).Required();
        s.Shorthand("gameobject");
    }

private:
    // Any collider counts, not just the avatar's, and nothing here hides the object again.
    void OnTriggerEnter(Collider&) override { ShowIfPresent(gameobject); }
};

// Shows an object from any entry until any exit.
class EnableObjeckGlitchInTrigger final : public Component {
public:
    Ref<Object> object;

    static void Describe(Schema<EnableObjeckGlitchInTrigger>& s) {
        s.Field("Object", &EnableObjeckGlitchInTrigger::object).Required();
        s.Shorthand("Object");
    }

private:
    // No count is kept: if two colliders enter and one leaves, the object is hidden while the
    // other is still inside.
    void OnTriggerEnter(Collider&) override { ShowIfPresent(object); }
    void OnTriggerExit(Collider&) override { HideIfPresent(object); }
};

// Also registers the two triggers that are declared in the header.
const Registered<ColliderEnableDisable, EnableColliderAfterLose, EnableOnTriggerEnter,
                 EnableObjeckGlitchInTrigger, CheckGlitctTrigger, ChekHasInsideTrigger>
    types;

}  // namespace

// Stands outside the unnamed namespace because the class is declared in the header. The layer
// tested is that of the object holding the collider; entries from other layers raise nothing.
void CheckGlitctTrigger::OnTriggerEnter(Collider& other) {
    if (other.Self().Layer() == Layers::kAvatar) GlitchEnterTriggerEvent.Raise();
}

void CheckGlitctTrigger::OnTriggerExit(Collider& other) {
    if (other.Self().Layer() == Layers::kAvatar) GlitchExitTriggerEvent.Raise();
}

}  // namespace game
