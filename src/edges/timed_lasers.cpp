// Lasers that their animations switch on and off.

#include "core/game.h"
#include "core/trigger_presence.h"

namespace game {
namespace {

// The zone of a timed laser: the beam is never lit on top of what is already inside.
class StaticYellowLasersTrigger final : public Component {
public:
    Ref<Object> collider;

    static void Describe(Schema<StaticYellowLasersTrigger>& s) {
        s.Field("Collider", &StaticYellowLasersTrigger::collider).Required();
        s.Hook("CheckGlitchAndEnableTrigger", &StaticYellowLasersTrigger::CheckGlitchAndEnableTrigger);
        s.Hook("DisableTrigger", &StaticYellowLasersTrigger::DisableTrigger);
    }

    void CheckGlitchAndEnableTrigger() {
        if (!presence.IsStaying()) collider->SetActive(true);
    }
    void DisableTrigger() { collider->SetActive(false); }

private:
    void OnStep() override { presence.Step(); }
    void OnTriggerStay(Collider&) override { presence.Stay(); }

    TriggerPresence presence;
};

// Marks the beam of a timed laser, and does nothing.
class StaticYellowLasers final : public Component {};

// Springs a cell when anything enters its middle.
class LaserCellCenter final : public Component {
public:
    Ref<Animator> animator;

    static void Describe(Schema<LaserCellCenter>& s) {
        s.Field("animator", &LaserCellCenter::animator).Required();
    }

private:
    void OnTriggerEnter(Collider&) override { animator->SetEnabled(true); }
};

const Registered<StaticYellowLasersTrigger, StaticYellowLasers, LaserCellCenter> types;

}  // namespace
}  // namespace game
