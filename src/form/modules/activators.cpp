// Modules and volumes that set an animation going.

#include "core/easing.h"
#include "core/game_manager.h"
#include "form/modules/rotator_puzzle.h"
#include "form/modules/trick_modules.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// A lamp that the first touch lights. Lit, it lets the avatar through.
class ActivatorModuleScript final : public Component {
public:
    // Shared by all lamps and carries no sender, so a listener has to check its own list again.
    static inline Event<> ActivatorEvent;

    // Exactly one of these two is enabled: the collider takes the touch while the lamp is dark,
    // the trigger notices the avatar once it is lit.
    Ref<Collider> collider, trigger;
    Ref<MeshRenderer> meshRenderer, FadeMesh;
    Ref<Object> transparentMesh;
    Ref<Flare> LensFlare;
    Ref<PlaySound> playSound;
    // These must be lit as well before this lamp turns see-through; with an empty list its own
    // light is enough.
    std::vector<Ref<ActivatorModuleScript>> OtherActivators;

    static void Describe(Schema<ActivatorModuleScript>& s) {
        s.Field("collider", &ActivatorModuleScript::collider).Required();
        s.Field("trigger", &ActivatorModuleScript::trigger).Required();
        s.Field("meshRenderer", &ActivatorModuleScript::meshRenderer).Required();
        s.Field("FadeMesh", &ActivatorModuleScript::FadeMesh).Required();
        s.Field("transparentMesh", &ActivatorModuleScript::transparentMesh).Required();
        s.Field("LensFlare", &ActivatorModuleScript::LensFlare).Required();
        s.Field("playSound", &ActivatorModuleScript::playSound).Required();
        s.Field("OtherActivators", &ActivatorModuleScript::OtherActivators);
        s.Hook("SetNormal", &ActivatorModuleScript::SetNormal);
    }

    // An empty slot counts as a dark lamp, so it keeps the answer false. An empty list gives true.
    static bool AllLit(const std::vector<Ref<ActivatorModuleScript>>& lamps) {
        return std::ranges::all_of(lamps, [](const auto& lamp) { return lamp && lamp->GetActivated(); });
    }

    bool GetActivated() const { return Activated; }
    void SetNormal() { SetLit(false); }

private:
    static constexpr float kLightUpSpeed = 4;

    void OnEnable() override {
        Listen(GameManager::LoseEvent, &ActivatorModuleScript::SetNormal);
        // Each enabling starts dark, so a lit lamp that was hidden has to be touched again.
        SetNormal();
    }

    void OnContact(const Contact&) override {
        // Without this, another contact on a lit lamp would restart the fade, the sound and the
        // event.
        if (Activated) return;
        SetLit(true);
        // SetLit() has just shown the mesh, so its opacity is zeroed before the fade to 1 begins.
        FadeMesh->color.a = 0;
        Start(FadeTo(FadeMesh, 1, kLightUpSpeed, Ends::Within(kEaseTolerance)));
        playSound->PlaySoundNimber(0);
        // Raised after Activated is set, because CheckActivatorModule calls AllLit() from its
        // handler and must count this lamp too.
        ActivatorEvent.Raise();
    }

    void OnTriggerEnter(Collider& other) override {
        if (IsPassing(other) && AllLit(OtherActivators)) SetSeeThrough(true);
    }
    void OnTriggerExit(Collider& other) override {
        if (IsPassing(other)) SetSeeThrough(false);
    }
    // Activated matters on the way out as well: if a loss darkens the lamp with the avatar inside,
    // the late exit is ignored. Otherwise SetSeeThrough(false) would show FadeMesh on a dark lamp.
    bool IsPassing(const Collider& other) const { return Activated && other.Self().HasTag("Capsule"); }

    void SetLit(bool lit) {
        Activated = lit;
        collider->SetEnabled(!lit);
        meshRenderer->SetEnabled(!lit);
        trigger->SetEnabled(lit);
        LensFlare->SetEnabled(lit);
        FadeMesh->Self().SetActive(lit);
        // Off in both cases: a newly lit lamp shows FadeMesh until the avatar enters its trigger.
        transparentMesh->SetActive(false);
    }

    void SetSeeThrough(bool seeThrough) {
        transparentMesh->SetActive(seeThrough);
        FadeMesh->Self().SetActive(!seeThrough);
    }

    bool Activated = false;
};

// Wakes its animator once all its lamps are lit.
class CheckActivatorModule final : public AnimatorDriver {
public:
    std::vector<Ref<ActivatorModuleScript>> ActivatorModules;

    static void Describe(Schema<CheckActivatorModule>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("ActivatorModules", &CheckActivatorModule::ActivatorModules);
    }

private:
    void OnEnable() override {
        Listen(ActivatorModuleScript::ActivatorEvent, [this] {
            // Runs for any lamp in the scene and only ever enables the animator; a loss that
            // darkens the lamps does not put it back to sleep here.
            if (ActivatorModuleScript::AllLit(ActivatorModules)) animator->SetEnabled(true);
        });
    }
};

// Rolls once a second. A touch looses the attack of the face it shows.
class DiceModule final : public AnimatorDriver {
public:
    Ref<Animator> AttackAnimator;
    int State = 0;

    static void Describe(Schema<DiceModule>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("AttackAnimator", &DiceModule::AttackAnimator).Required();
        s.Field("State", &DiceModule::State);
        s.Hook("SetState", &DiceModule::SetState);
    }

    // Keeps the field and the animator's number equal, since a touch hands State on to the attack.
    void SetState(int state) {
        State = state;
        animator->SetInt("State", state);
    }

private:
    static constexpr int kFaces = 6;
    static constexpr float kRollSeconds = 1;

    void OnEnable() override { Restart(IESetRandonmState, Roll()); }
    // Ends the endless loop of Roll(), which OnEnable() starts again with a new roll.
    void OnDisable() override { Stop(IESetRandonmState); }

    void OnContact(const Contact&) override {
        Object& attack = AttackAnimator->Self();
        // One attack at a time: touches do nothing until the previous attack has been deactivated.
        if (attack.IsOwnActive()) return;
        animator->SetBool("Avticated", true);
        // Detached before it is placed, so the attack stays where it was loosed and does not
        // follow the die.
        attack.SetParent(nullptr);
        attack.SetPosition(Self().Position());
        // Turns in steps of 360 / 6 = 60 degrees; a draw of 2 gives 120. The angle is drawn apart
        // from the face shown.
        attack.SetRotation(AboutZ(360.0f / kFaces * static_cast<float>(Random::Range(0, kFaces))));
        attack.SetActive(true);
        // Comes after the activation, since a hidden animator would not keep the number.
        AttackAnimator->SetInt("State", State);
    }

    Routine Roll() {
        while (true) {
            SetState(Random::Range(0, kFaces));
            co_await Seconds(kRollSeconds);
        }
    }

    RoutineHandle IESetRandonmState;
};

// Ends a beam once everything that feeds it is gone.
class DisableRay final : public Component {
public:
    static inline Event<> SwitchEvent;

    std::vector<Ref<Animator>> Anims;
    // An entry counts as gone when it is empty or has been deactivated itself; one that still
    // stands keeps the beam alive.
    std::vector<Ref<Object>> ChecedObjs;
    // Fires once an attempt, instead of whenever the first animator is back in state 0.
    bool UseBoolAsFlag = false;
    // Stands the watched objects up again at a loss; left false, whoever removed them must bring
    // them back.
    bool AllSetEnableAfterLose = false;

    static void Describe(Schema<DisableRay>& s) {
        s.Field("Anims", &DisableRay::Anims);
        s.Field("ChecedObjs", &DisableRay::ChecedObjs);
        s.Field("UseBoolAsFlag", &DisableRay::UseBoolAsFlag);
        s.Field("AllSetEnableAfterLose", &DisableRay::AllSetEnableAfterLose);
    }

private:
    static constexpr int kEnded = 2;

    void OnEnable() override {
        // Without the flag the first animator does the arming, so an empty list can never fire.
        // With the flag it is legitimate: SwitchEvent is still raised.
        if (!UseBoolAsFlag && Anims.empty()) Log("{} has no beam to end", Self().Path());
        Listen(GameManager::LoseEvent, [this] {
            Disabled = false;
            for (Object* watched : ChecedObjs) {
                if (watched && AllSetEnableAfterLose) watched->SetActive(true);
            }
        });
    }

    void OnFrame() override {
        const auto stands = [](const Object* watched) { return watched && watched->IsOwnActive(); };
        if (!IsArmed() || std::ranges::any_of(ChecedObjs, stands)) return;
        for (Animator* beam : Anims) {
            if (beam) beam->SetInt(kAnimNum, kEnded);
        }
        // Raised after the numbers are written, so that AnimatorSetPrevAnimNumOnEnable records the
        // new state.
        SwitchEvent.Raise();
        Disabled = true;
    }

    // With the flag, firing disarms until a loss. Without it, the first animator's number does the
    // same work: firing sets it from 0 to 2, and the beam can end again once something returns it
    // to 0.
    bool IsArmed() const {
        if (UseBoolAsFlag) return !Disabled;
        return !Anims.empty() && Anims.front() && Anims.front()->GetInt(kAnimNum) == 0;
    }

    bool Disabled = false;
};

// Puts the state number back to 0 at a loss, then raises its event, so that
// AnimatorSetPrevAnimNumOnEnable remembers the 0 and not the number from before the loss.
class AnimatorSetAnimNum0OnLose final : public AnimatorDriver {
public:
    static inline Event<> SwitchEvent;

    static void Describe(Schema<AnimatorSetAnimNum0OnLose>& s) { s.Inherit<AnimatorDriver>(); }

private:
    void OnEnable() override {
        Listen(GameManager::LoseEvent, [this] {
            animator->SetInt(kAnimNum, 0);
            SwitchEvent.Raise();
        });
    }
};

// Hiding makes an animator forget its state number; this remembers it.
class AnimatorSetPrevAnimNumOnEnable final : public AnimatorDriver {
public:
    static void Describe(Schema<AnimatorSetPrevAnimNumOnEnable>& s) { s.Inherit<AnimatorDriver>(); }

private:
    void OnEnable() override {
        // None of these events says which animator changed, so each instance simply reads its own
        // again.
        for (Event<>* event : {&SwitcherModuleScript::SwitchEvent, &DisableRay::SwitchEvent,
                               &AnimatorSetAnimNum0OnLose::SwitchEvent})
            Listen(*event, [this] { Start(Remember()); });
        Listen(PublicEnableArrowsEvent::EnableArrowsEvent, [this] { Start(Remember()); });
        // The first enabling has nothing to restore and leaves the animator's starting number
        // alone; later ones write back the remembered number.
        if (!std::exchange(FirstEnable, false)) animator->SetInt(kAnimNum, PrevAnimNum);
    }

    Routine Remember() {
        // Waits out the frame because other listeners of the same event may still be setting the
        // number.
        co_await FrameEnd();
        PrevAnimNum = animator->GetInt(kAnimNum);
    }

    int PrevAnimNum = 0;
    bool FirstEnable = true;
};

// A tripwire that sets a flag once. Linked ones are spent together and re-armed with the arrows.
class SetBoolAnimatroTrigger final : public AnimatorDriver {
public:
    std::string BoolName;
    bool BoolValue = false;
    std::vector<Ref<SetBoolAnimatroTrigger>> SBATs;

    static void Describe(Schema<SetBoolAnimatroTrigger>& s) {
        s.Inherit<AnimatorDriver>();
        s.Needs<Collider>();
        s.Field("BoolName", &SetBoolAnimatroTrigger::BoolName).Required();
        s.Field("BoolValue", &SetBoolAnimatroTrigger::BoolValue);
        s.Field("SBATs", &SetBoolAnimatroTrigger::SBATs);
        s.Hook("Disableollider", &SetBoolAnimatroTrigger::Disableollider);
    }

    void Disableollider() { Own<Collider>().SetEnabled(false); }

private:
    void OnEnable() override {
        Listen(PublicEnableArrowsEvent::EnableArrowsEvent, [this] { Own<Collider>().SetEnabled(true); });
    }

    // Anything that enters trips it. Its own collider goes off first, then those in its list; the
    // link works one way, so a partner must list this one to spend it in return.
    void OnTriggerEnter(Collider&) override {
        animator->SetBool(BoolName, BoolValue);
        Disableollider();
        for (SetBoolAnimatroTrigger* linked : SBATs) {
            if (linked) linked->Disableollider();
        }
    }
};

const Registered<ActivatorModuleScript, CheckActivatorModule, DiceModule, DisableRay,
                 AnimatorSetAnimNum0OnLose, AnimatorSetPrevAnimNumOnEnable, SetBoolAnimatroTrigger>
    types;

}  // namespace
}  // namespace game
