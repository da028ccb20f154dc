// The scenery of a ring fight, which follows its phases and the guardian's attacks.

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/clip_seek.h"
#include "presentation/backdrop/pulse_sprite.h"

namespace game {
namespace {

using Hub = BossFightManager;

// Eases a standing clip to one place during each phase's attacks and to another between them.
class BF_BBlackBack final : public AnimatorDriver {
public:
    // Both places are normalised clip times, from 0 at the clip's start to 1 at its end. SeekClip
    // caps its reading at 1, so a target well above that is never reached and its routine would go
    // on running.
    struct BlackBackPoint {
        int PhaseNumber = 0;
        float AtackPos = 1;
        float CoolDownPos = 0;

        static void Describe(Schema<BlackBackPoint>& s) {
            s.Field("PhaseNumber", &BlackBackPoint::PhaseNumber);
            s.Field("AtackPos", &BlackBackPoint::AtackPos);
            s.Field("CoolDownPos", &BlackBackPoint::CoolDownPos);
        }
    };

    std::vector<BlackBackPoint> BlackBackPoints;
    float WinPos = 0;
    float WinSpeed = 1;

    static void Describe(Schema<BF_BBlackBack>& s) {
        AnimatorDriver::Describe(s);
        s.Field("BlackBackPoints", &BF_BBlackBack::BlackBackPoints);
        s.Field("WinPos", &BF_BBlackBack::WinPos);
        s.Field("WinSpeed", &BF_BBlackBack::WinSpeed);
    }

private:
    static constexpr float kPace = 1;

    void OnEnable() override {
        // A new phase keeps the attack state it finds: if it starts in the middle of an attack the
        // clip heads for the new phase's AtackPos, otherwise for its CoolDownPos.
        Listen(Hub::StartPhaseEvent, [this](int phase) { SetPos(phase, Attak); });
        Listen(Hub::GuardStartAttackEvent, [this] { SetPos(PhaseNumber, true); });
        Listen(Hub::GuardEndAttackEvent, [this] { SetPos(PhaseNumber, false); });
        Listen(Hub::GlitchDiedEvent, [this] { SetPos(0, false); });
        Listen(Hub::WinEvent, [this] {
            bWin = true;
            Restart(IESetPos, SeekClip(animator, WinPos, WinSpeed));
        });
    }

    void SetPos(int phase, bool attacking) {
        // The hit that fells the boss can raise a phase after WinEvent, as BF_CoreLifis::CoreHited
        // calls Win before it goes through its thresholds. Without this check that phase would
        // pull the clip away from WinPos.
        if (bWin) return;
        PhaseNumber = phase;
        Attak = attacking;
        // The phase is remembered even when no point is listed for it, and the clip then keeps to
        // its last target. If two points share a number, the later one in the list decides.
        for (const BlackBackPoint& point : BlackBackPoints) {
            if (point.PhaseNumber == phase)
                Restart(IESetPos, SeekClip(animator, attacking ? point.AtackPos : point.CoolDownPos, kPace));
        }
    }

    int PhaseNumber = 0;
    bool Attak = false;
    bool bWin = false;
    RoutineHandle IESetPos;
};

// Turns the fight's events into cues for the background's animator, and beats a set of sprites to
// one curve, independently of those cues.
class BF_Background final : public CuedAnimator {
public:
    Curve PulseTime;
    std::vector<PulseSprite> PulseSprites;

    static void Describe(Schema<BF_Background>& s) {
        AnimatorDriver::Describe(s);
        s.Field("PulseTime", &BF_Background::PulseTime);
        s.Field("PulseSprites", &BF_Background::PulseSprites);
    }

private:
    void OnEnable() override {
        SetOn(Hub::ActivationEvent, "Active");
        PassOn(Hub::BackgroundBehaviorEvent, "Behavior");
        SetOn(Hub::GlitchDiedEvent, "Reset");
        SetOn(Hub::WinEvent, "Reset");
        SetOn(Hub::StartPhaseEvent, "Reset");
    }

    void OnFirstFrame() override { Start(Pulse()); }

    // Set as each frame ends, so a frame shows the beat as the one before it left it.
    Routine Pulse() {
        for (PulseSprite& sprite : PulseSprites) sprite.Keep();
        for (float elapsed = 0;;) {
            co_await FrameEnd();
            // The time is advanced before the curve is read, so with frames of 0.02 s the first
            // reading is at 0.02 and the next at 0.04. It is never wrapped: whether the beat
            // repeats rests on how PulseTime carries on past its end.
            const float pulse = PulseTime.Evaluate(elapsed += Time::Delta());
            for (const PulseSprite& sprite : PulseSprites) sprite.Show(pulse);
        }
    }
};

// A backdrop that can stand in for the usual one.
class BF_BlackBack final : public CuedAnimator {
public:
    Ref<Object> Background;

    // The first camera always clears to its colour, so swapping backdrops needs nothing of it.
    static void Describe(Schema<BF_BlackBack>& s) {
        AnimatorDriver::Describe(s);
        s.Field("Background", &BF_BlackBack::Background);
        s.Hook("DeactiveBackgroundAndSetSolidCamera",
               [](BF_BlackBack& self) { HideIfPresent(self.Background); });
        s.Hook("ActiveBackgroundAndSetDepthCamera",
               [](BF_BlackBack& self) { ShowIfPresent(self.Background); });
    }

private:
    void OnEnable() override {
        PassOn(Hub::StartPhaseEvent, "PhaseNumber");
        // The hub's GlitchDied raises no StartPhaseEvent, so the animator's number is put back to
        // 0 here.
        SetOn(Hub::GlitchDiedEvent, "PhaseNumber", 0);
        SetOn(Hub::GuardStartAttackEvent, "Attack", true);
        SetOn(Hub::GuardEndAttackEvent, "Attack", false);
    }
};

// Shows its backdrop when the chosen phase starts, and does not hide it again. It listens on
// behalf of BlackBack, which can therefore start out inactive.
class BF_BlackBackContainer final : public Component {
public:
    Ref<Object> BlackBack;
    int PhaseNumActive = 0;

    static void Describe(Schema<BF_BlackBackContainer>& s) {
        s.Field("BlackBack", &BF_BlackBackContainer::BlackBack).Required();
        s.Field("PhaseNumActive", &BF_BlackBackContainer::PhaseNumActive);
    }

private:
    void OnEnable() override {
        Listen(Hub::StartPhaseEvent, [this](int phase) {
            if (phase == PhaseNumActive) BlackBack->SetActive(true);
        });
    }
};

// Plays the camera's part in a change of phase.
class BF_CameraSwitcher final : public CuedAnimator {
    void OnEnable() override {
        // IN holds from the start cue to the end cue of the phase animation.
        Listen(Hub::PhaseAnimStartEvent, [this] {
            Run();
            Set("IN", true);
        });
        SetOn(Hub::PhaseAnimEndEvent, "IN", false);
    }
};

const Registered<BF_BBlackBack, BF_Background, BF_BlackBack, BF_BlackBackContainer, BF_CameraSwitcher> types;

}  // namespace
}  // namespace game
