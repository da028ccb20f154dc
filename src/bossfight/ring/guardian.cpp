// The guardian of a ring fight: how its clips start the fight, and how it answers what happens in it.

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "core/death_hooks.h"
#include "interface/level/death_panel.h"

namespace game {
namespace {

using Hub = BossFightManager;

// The guardian's entrance and its fall.
class BF_GuardManager final : public CuedAnimator {
public:
    // StartPhase0Event carries no number from the clip, so the lambda supplies phase 0, the one
    // number that RounFightTextContainer answers by calling out the fight.
    static void Describe(Schema<BF_GuardManager>& s) {
        AnimatorDriver::Describe(s);
        s.Hook("StartPhase0Event", [](BF_GuardManager&) { Hub::StartPhaseEvent.Raise(0); });
        s.Hook("StartTutorialEvent", Hub::StartTutorialEvent);
    }

private:
    void OnEnable() override {
        SetOn(Hub::ActivationEvent, "Scale");
        SetOn(Hub::WinEvent, "Win");
        // The same "Win" clip also answers an event from outside the ring fight's hub, so a change
        // to that parameter touches both uses.
        SetOn(SetDeathNumToAnimator::RotateFormEvent, "Win");
    }
};

// Starts a fight in any phase, with the ring and its controls shown.
class BF_GuardManagerStartFightEvent final : public Component {
public:
    // Sets which phase StartFight announces. The default of 0 opens the fight from its beginning,
    // and any other number starts it part of the way through.
    int PhaseNum = 0;
    Ref<Object> GlitchManagerRotator, GlitchManagerInterface;
    Ref<Object> Clockwise_Fight_interface, Counterclockwise_Fight_interface;

    static void Describe(Schema<BF_GuardManagerStartFightEvent>& s) {
        using C = BF_GuardManagerStartFightEvent;
        s.Field("PhaseNum", &C::PhaseNum);
        s.Field("GlitchManagerRotator", &C::GlitchManagerRotator).Required();
        s.Field("GlitchManagerInterface", &C::GlitchManagerInterface).Required();
        s.Field("Clockwise_Fight_interface", &C::Clockwise_Fight_interface).Required();
        s.Field("Counterclockwise_Fight_interface", &C::Counterclockwise_Fight_interface).Required();
        s.Hook("StartFight", &C::StartFight);
    }

    void StartFight() {
        // The phase is announced before the four objects are shown, so what already listens has
        // set itself for the phase by the time the ring and its controls appear.
        Hub::StartPhaseEvent.Raise(PhaseNum);
        ShowAll({GlitchManagerRotator, GlitchManagerInterface, Clockwise_Fight_interface,
                 Counterclockwise_Fight_interface});
    }
};

// The guardian flinches at hits and opens up between its attacks, but not over a dead avatar.
class BF_GuardAttackEvents final : public CuedAnimator {
    void OnEnable() override {
        SetOn(Hub::ActivationEvent, "Behavior");
        SetOn(Hub::CoreHitedEvent, "Hited");
        SetOn(Hub::WinEvent, "Defeated");
        SetOn(Hub::EndPhaseAnimationEvent, "EndPhaseAnimation");
        // An attack closes the guardian whether or not the avatar lives, so this needs no check of
        // bCanDisclose. Only opening does.
        SetOn(Hub::GuardStartAttackEvent, "Disclose", false);
        Listen(Hub::GuardEndAttackEvent, [this] {
            // An attack that was under way when the avatar died can still end afterwards. Without
            // this check its end would open the guardian over the dead avatar.
            if (bCanDisclose) Set("Disclose", true);
        });
        Listen(Hub::GlitchDiedEvent, [this] {
            bCanDisclose = false;
            // The flag only holds back later openings, so a guardian that is already open has to
            // be closed here as well.
            Set("Disclose", false);
        });
        // This gives back the permission and nothing more. "Disclose" stays false until the next
        // GuardEndAttackEvent.
        Listen(DeathPanel::DeathPanelDasableEvent, [this] { bCanDisclose = true; });
    }

    bool bCanDisclose = true;
};

class BF_GuardBehaviorControler final : public CuedAnimator {
    void OnEnable() override {
        SetOn(Hub::GlitchDiedEvent, "GlitchDied");
        SetOn(Hub::WinEvent, "Defeated");
        // Both hub events carry an int, which goes to the animator as it is, so the numbers that
        // are raised must match the ones its transitions test.
        PassOn(Hub::StartPhaseEvent, "Phase");
        PassOn(Hub::GuardBehaviorEvent, "Behavior");
    }
};

// A second face, which is out for one phase and adds attacks of its own.
class BF_Face2 final : public CuedAnimator {
public:
    int ActivatePhaseNum = 1;

    static void Describe(Schema<BF_Face2>& s) {
        AnimatorDriver::Describe(s);
        s.Field("ActivatePhaseNum", &BF_Face2::ActivatePhaseNum);
        // The face's clip raises the event that BF_GuardAttackEvents turns into
        // "EndPhaseAnimation", so the end of this clip drives the guardian's own animator too.
        s.Hook("EndPhaseAnimation", Hub::EndPhaseAnimationEvent);
        // The number goes on to BF_FlashGuardLight, which sets it as its "Behavior".
        RelayNumber(s, "LightBehavior", Hub::LightBehaviorEvent);
        s.Hook("StratBackgroundShake", Hub::StartBackgroundShakeEvent);
        s.Hook("EndBackgroundShake", Hub::EndBackgroundShakeEvent);
    }

private:
    void OnEnable() override {
        // Every phase start sets the value one way or the other, so no separate step puts the face
        // away. With ActivatePhaseNum at 1, phases 0, 1 and 2 give false, true and false.
        Listen(Hub::StartPhaseEvent, [this](int phase) { Set("Activate", phase == ActivatePhaseNum); });
        // After a death nothing in this class brings the face back but a StartPhaseEvent with the
        // matching number.
        SetOn(Hub::GlitchDiedEvent, "Activate", false);
        SetOn(Hub::WinEvent, "Activate", false);
        // The attack is not checked against the phase here, so the animator hears it even while
        // "Activate" is false.
        SetOn(Hub::GuardAddAttackEvent, "Attack");
    }
};

// A phase clip brackets itself with these two hooks. BF_GlitchManager answers the start by turning
// the ring back to zero and showing its flash, and the end by clearing the flash's "Enable", so a
// clip needs both, in this order.
class publicBFPhaseAnimEvents final : public Component {
public:
    static void Describe(Schema<publicBFPhaseAnimEvents>& s) {
        s.Hook("PhaseAnimStart", Hub::PhaseAnimStartEvent);
        s.Hook("PhaseAnimEnd", Hub::PhaseAnimEndEvent);
    }
};

const Registered<BF_GuardManager, BF_GuardManagerStartFightEvent, BF_GuardAttackEvents,
                 BF_GuardBehaviorControler, BF_Face2, publicBFPhaseAnimEvents>
    types;

}  // namespace
}  // namespace game
