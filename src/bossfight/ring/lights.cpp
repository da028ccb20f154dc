// The glows and lights that go with a ring fight's attacks.

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "core/easing.h"

namespace game {
namespace {

using Hub = BossFightManager;

// The guardian's glow moves between two levels, one for the time of an attack and one for the time
// after it, each with its own speed.
class BF_GlowGuardian final : public Component {
public:
    Ref<Renderer> GuardianGlow;
    float StartAtackAlpha = 0, StartAtackSpeed = 0;
    float EndAtackAlpha = 0, EndAtackSpeed = 0;

    static void Describe(Schema<BF_GlowGuardian>& s) {
        s.Field("GuardianGlow", &BF_GlowGuardian::GuardianGlow).Required();
        s.Field("StartAtackAlpha", &BF_GlowGuardian::StartAtackAlpha);
        s.Field("StartAtackSpeed", &BF_GlowGuardian::StartAtackSpeed);
        s.Field("EndAtackAlpha", &BF_GlowGuardian::EndAtackAlpha);
        s.Field("EndAtackSpeed", &BF_GlowGuardian::EndAtackSpeed);
    }

private:
    void OnEnable() override {
        Listen(Hub::GuardStartAttackEvent, [this] { Fade(StartAtackAlpha, StartAtackSpeed); });
        Listen(Hub::GuardEndAttackEvent, [this] { Fade(EndAtackAlpha, EndAtackSpeed); });
    }

    // Steps at frame ends.
    void Fade(float alpha, float speed) {
        // Both fades share one handle, so an attack that ends before its fade is done replaces
        // that fade. Two running at once would pull the alpha towards different targets.
        Restart(IEFade, FadeTo(GuardianGlow, alpha, speed, Ends::Snap().FromFrameEnd().AfterStep()));
    }

    RoutineHandle IEFade;
};

// Glows during the attacks of one phase.
class BF_GlowDown final : public Component {
public:
    Ref<Renderer> GlowDowwn;
    int PhaseNunber = 0;

    static void Describe(Schema<BF_GlowDown>& s) {
        s.Field("GlowDowwn", &BF_GlowDown::GlowDowwn).Required();
        s.Field("PhaseNunber", &BF_GlowDown::PhaseNunber);
        // A clip can switch the glow through this hook, past the phase check that the attack
        // listener makes. The latest call wins, since each one restarts the same fade.
        s.Hook("SetActiveGlowDown", &BF_GlowDown::SetActiveGlowDown);
    }

    void SetActiveGlowDown(bool active) {
        Restart(IEnumeratorFadeGlowDown, FadeTo(GlowDowwn, active ? 1 : 0, kPace));
    }

private:
    static constexpr float kPace = 2;

    void OnEnable() override {
        // The attack events carry no phase number, so the last one heard is kept for them to
        // compare with.
        Listen(Hub::StartPhaseEvent, [this](int phase) { currPhaseNunber = phase; });
        Listen(Hub::GuardStartAttackEvent, [this] {
            if (currPhaseNunber == PhaseNunber) SetActiveGlowDown(true);
        });
        // The end of an attack fades the glow without looking at the phase. If the phase changes
        // during an attack, the glow that the old phase lit still goes out.
        Listen(Hub::GuardEndAttackEvent, [this] { SetActiveGlowDown(false); });
    }

    // Starts at 0, so a glow meant for phase 0 works even before the first StartPhaseEvent.
    int currPhaseNunber = 0;
    RoutineHandle IEnumeratorFadeGlowDown;
};

// A light that is on between attacks, unless a rule holds it on or off for a whole phase.
class BF_LightBodyAnimator final : public AnimatorDriver {
public:
    struct PhaseRule {
        int Phase = 0;
        bool ConstLightOn = false;

        static void Describe(Schema<PhaseRule>& s) {
            s.Field("Phase", &PhaseRule::Phase);
            s.Field("ConstLightOn", &PhaseRule::ConstLightOn);
        }
    };

    std::vector<PhaseRule> PhaseRules;

    static void Describe(Schema<BF_LightBodyAnimator>& s) {
        AnimatorDriver::Describe(s);
        s.Field("PhaseRules", &BF_LightBodyAnimator::PhaseRules);
    }

private:
    void OnEnable() override {
        // A phase opens as if between attacks, with the light on unless a rule says otherwise.
        Listen(Hub::StartPhaseEvent, [this](int phase) { Light(phase, true); });
        Listen(Hub::GuardStartAttackEvent, [this] { Light(Phase, false); });
        Listen(Hub::GuardEndAttackEvent, [this] { Light(Phase, true); });
        // Death also forgets the phase. Attack events that come before the next StartPhaseEvent
        // are therefore judged by phase 0, and a rule for phase 0 decides the light here too.
        Listen(Hub::GlitchDiedEvent, [this] { Light(0, false); });
    }

    void Light(int phase, bool on) {
        Phase = phase;
        // A rule replaces the wanted state whichever way it points. With the single rule {2,
        // true}, Light(2, false) leaves the light on, while Light(1, false) finds no rule and
        // turns it off. If two rules name the same phase, the first one counts.
        const auto rule = std::ranges::find(PhaseRules, phase, &PhaseRule::Phase);
        Set("LightOn", rule == PhaseRules.end() ? on : rule->ConstLightOn);
    }

    int Phase = 0;
};

// Plays a light pattern by number, such as the one that BF_Face2's clip sends through its
// "LightBehavior" hook.
class BF_FlashGuardLight final : public AnimatorDriver {
    void OnEnable() override {
        Listen(Hub::LightBehaviorEvent, [this](int behavior) {
            Run();
            Set("Behavior", behavior);
        });
    }
};

const Registered<BF_GlowGuardian, BF_GlowDown, BF_LightBodyAnimator, BF_FlashGuardLight> types;

}  // namespace
}  // namespace game
