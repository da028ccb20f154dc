// A swipe fight's attacks are clips on machines that wait, switched off, for their turn.

#include "bossfight/swipe/battle.h"
#include "bossfight/swipe/boss_core.h"
#include "bossfight/swipe/swipe_avatar.h"
#include "core/easing.h"
#include "interface/level/death_panel.h"

namespace game {
namespace {

using Attacker = BossGuardianPublicFunctions;

// Drifts to a new place along x before each attack. The attack's clip ends by calling EndHit.
class GuardAttackScript final : public AnimatorDriver {
public:
    // The range of local x from which Drift draws its targets.
    float MinX = 0, MaxX = 6;
    // How long a drift lasts in seconds, not the time of one frame.
    float DeltaTime = 3;
    // The share of the remaining way covered per second, so the drift slows down as it nears its
    // target.
    float SpeedK = 1;

    static void Describe(Schema<GuardAttackScript>& s) {
        AnimatorDriver::Describe(s);
        s.Field("MinX", &GuardAttackScript::MinX);
        s.Field("MaxX", &GuardAttackScript::MaxX);
        s.Field("DeltaTime", &GuardAttackScript::DeltaTime);
        s.Field("SpeedK", &GuardAttackScript::SpeedK);
        s.Hook("EndHit", &GuardAttackScript::EndHit);
    }

    // Closes the attacker's circle: the clip calls this, the machine is frozen, the drift runs,
    // and its last line sets the machine going for the next attack.
    void EndHit() {
        Freeze();
        Restart(Mowe, Drift());
    }

private:
    void OnEnable() override {
        Listen(BossFigftStartAnimation::StartBattleEvent, [this] { Restart(Mowe, Drift()); });
        Listen(BossFightCore::WinHitEvent, &GuardAttackScript::Halt);
        Listen(DeathPanel::DeathPanelDasableEvent, &GuardAttackScript::Resume);
        // Takes up a drift that was cut short when the attacker was hidden. On the first enabling
        // bHalted is false, so nothing moves before the battle starts.
        Resume();
    }

    // Hiding an attacker ends its drift just as a halt does.
    void OnHidden() override { Halt(); }

    void Halt() {
        // Notes whether a drift was under way, and must do so before Stop gives up the handle.
        bHalted = Mowe.IsHeld();
        Stop(Mowe);
    }

    // An attack that is under way will start the next drift by itself.
    void Resume() {
        // The flag is cleared whether or not a drift starts. Resume is called from two places, and
        // the second call then finds nothing left to do.
        if (std::exchange(bHalted, false) && !animator->IsEnabled()) Restart(Mowe, Drift());
    }

    // Ends by time, not by arrival. With the defaults and frames of 0.02 seconds, each frame
    // covers 2% of what is left, so after 3 seconds about a twentieth of the way remains. There is
    // no final jump to the target.
    Routine Drift() {
        Vec3 target = Self().LocalPosition();
        target.x = Random::Range(MinX, MaxX);
        for (float left = DeltaTime - Time::Delta(); left > 0; left -= Time::Delta()) {
            Self().SetLocalPosition(Lerp(Self().LocalPosition(), target, Time::Delta() * SpeedK));
            co_await FrameEnd();
        }
        Run();
    }

    bool bHalted = false;
    RoutineHandle Mowe;
};

// Starts its attacks in turn, each some time after the last one has ended.
class GhostBFAnimAttackSwither final : public Component {
public:
    struct Animator_ {
        Ref<Animator> animator;
        // Seconds to wait once this machine's attack has ended, before the next one starts.
        float DelayAfter = 0;

        static void Describe(Schema<Animator_>& s) {
            s.Field("animator", &Animator_::animator).Required();
            s.Field("DelayAfter", &Animator_::DelayAfter);
        }
    };

    std::vector<Animator_> Animators;

    static void Describe(Schema<GhostBFAnimAttackSwither>& s) {
        s.Field("Animators", &GhostBFAnimAttackSwither::Animators);
    }

private:
    void OnEnable() override {
        // The event is shared by all attackers, so the end of any attack moves the turn on. A
        // second one during the wait restarts the wait, and the turn still advances by one. The
        // test for an empty list protects the indexing and the remainder in StartNext.
        Listen(Attacker::AtackedEvent, [this] {
            if (!Animators.empty()) Restart(IENext, StartNext());
        });
    }

    void OnFirstFrame() override { EnableIfPresent(ItemAt(Animators, 0).animator); }

    Routine StartNext() {
        // The delay belongs to the machine that has just finished, so it is read before the index
        // moves. With three entries the index goes 0, 1, 2 and back to 0.
        co_await Seconds(Animators[AnimatorCount].DelayAfter);
        AnimatorCount = (AnimatorCount + 1) % Animators.size();
        EnableIfPresent(Animators[AnimatorCount].animator);
    }

    size_t AnimatorCount = 0;
    RoutineHandle IENext;
};

// The guardian looms during its attacks.
class GuardianBodyAndHeadScale final : public AnimatorDriver {
    void OnEnable() override {
        Listen(BossFigftStartAnimation::StartBattleEvent, [this] { Run(); });
        Listen(Attacker::StartAtackEvent, [this] { Zoom(true); });
        Listen(Attacker::AtackedEvent, [this] { Zoom(false); });
    }

    void Zoom(bool zoom) {
        // Attacks leave the bool alone while the machine is off.
        if (animator->IsEnabled()) Set("Zoom", zoom);
    }
};

// Sizes its own camera by whether an attack is under way.
class BackgroundZoomGuardianAttack final : public Component {
public:
    // The smaller size during an attack shows less of the scene, which brings it closer; the
    // larger one follows when the attack ends.
    float ZoomStartAttack = 1;
    float ZoomAttacked = 2;
    float speed = 5;

    static void Describe(Schema<BackgroundZoomGuardianAttack>& s) {
        // Zoom takes the camera from this same object and relies on this requirement.
        s.Needs<Camera>();
        s.Field("ZoomStartAttack", &BackgroundZoomGuardianAttack::ZoomStartAttack);
        s.Field("ZoomAttacked", &BackgroundZoomGuardianAttack::ZoomAttacked);
        s.Field("speed", &BackgroundZoomGuardianAttack::speed);
    }

private:
    void OnEnable() override {
        Listen(Attacker::StartAtackEvent, [this] { Zoom(ZoomStartAttack); });
        Listen(Attacker::AtackedEvent, [this] { Zoom(ZoomAttacked); });
    }

    // Stops short of the size.
    void Zoom(float size) {
        // Restarting the one handle ends an ease still in progress, so the two events never pull
        // the size in different directions.
        Restart(IEZoom,
                Ease(Ref<Camera>(Own<Camera>()), &Camera::size, size, speed, Ends::Within(kEaseTolerance)));
    }

    RoutineHandle IEZoom;
};

const Registered<BossGuardianPublicFunctions, GuardAttackScript, GhostBFAnimAttackSwither,
                 GuardianBodyAndHeadScale, BackgroundZoomGuardianAttack>
    types;

}  // namespace

void BossGuardianPublicFunctions::Describe(Schema<BossGuardianPublicFunctions>& s) {
    // The events are static: a clip on one attacker is heard by all who listen, such as the
    // switcher, the body and the background camera.
    s.Hook("StartAtack", StartAtackEvent);
    s.Hook("Atacked", AtackedEvent);
    s.Hook("RandomRotation", [](Attacker& self) { SetLocalTurn(self.Self(), Random::Range(0.0f, 360.0f)); });
}

void BossGuardianPublicFunctions::OnCreate() {
    // Has to outlast hiding, because this listener is the one that shows the object again. One
    // added in OnEnable would be gone by then.
    ListenUntilDestroyed(DeathPanel::DeathPanelDasableEvent, [this] {
        if (std::exchange(bHiddenForWinHit, false)) Self().SetActive(true);
    });
}

void BossGuardianPublicFunctions::OnEnable() {
    Listen(GlitchBossFight::StartWinHitEvent, [this] {
        // Set before hiding, so that the object comes back only if it was hidden here. An attacker
        // that was off for another reason stays off.
        bHiddenForWinHit = true;
        Self().SetActive(false);
    });
}

}  // namespace game
