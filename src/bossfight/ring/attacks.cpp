// A ring fight's attacks are clips. These components arm them, aim them and carry their cues.

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/ring_movement.h"

namespace game {
namespace {

using Hub = BossFightManager;

constexpr int kStations = BF_GlitchManager::kStations;

// One of so many headings, a whole number of degrees apart.
float RandomHeading(int steps) {
    return steps > 0 ? static_cast<float>(360 / steps * Random::Range(0, steps)) : 0;
}

// Keeps a set of attacks for each phase, and switches the current one on while the player has lives.
class BF_GuardAttack final : public Component {
public:
    struct GuardAttackContainer {
        Ref<Object> Container;
        float ActivateDelay = 0;

        static void Describe(Schema<GuardAttackContainer>& s) {
            s.Field("Container", &GuardAttackContainer::Container);
            s.Field("ActivateDelay", &GuardAttackContainer::ActivateDelay);
        }
    };

    std::vector<GuardAttackContainer> GuardAttackContainers;

    static void Describe(Schema<BF_GuardAttack>& s) {
        s.Field("GuardAttackContainers", &BF_GuardAttack::GuardAttackContainers);
    }

private:
    void OnEnable() override {
        Listen(Hub::ShowGlitchLifesEvent, [this] {
            bGuardActive = true;
            ActivatecurrentAttack();
        });
        Listen(Hub::StartPhaseEvent, [this](int phase) {
            PhaseNumber = phase;
            ActivatecurrentAttack();
        });
        Listen(Hub::GlitchDiedEvent, [this] {
            bGuardActive = false;
            PhaseNumber = 0;
        });
    }

    void ActivatecurrentAttack() {
        const GuardAttackContainer& attacks = ItemAt(GuardAttackContainers, PhaseNumber);
        if (bGuardActive && attacks.Container) Restart(IEActivateObject, Arm(attacks.ActivateDelay));
    }

    Routine Arm(float delay) {
        co_await Seconds(delay);
        for (int phase = 0; phase < std::ssize(GuardAttackContainers); ++phase)
            ShowIfPresent(GuardAttackContainers[phase].Container, phase == PhaseNumber);
    }

    int PhaseNumber = 0;
    bool bGuardActive = false;
    RoutineHandle IEActivateObject;
};

// An attack clip's voice in the fight. It tells the clip to "End" when its phase is over.
class BF_AttackAnimationEvent final : public CuedAnimator {
public:
    static void Describe(Schema<BF_AttackAnimationEvent>& s) {
        using C = BF_AttackAnimationEvent;
        AnimatorDriver::Describe(s);
        s.Hook("StartAttack", Hub::GuardStartAttackEvent);
        s.Hook("EndAttack", Hub::GuardEndAttackEvent);
        s.Hook("GuardAddAttackEvent", Hub::GuardAddAttackEvent);
        RelayNumber(s, "CoreBehavior", Hub::CoreBehaviorEvent);
        RelayNumber(s, "GuardBehavior", Hub::GuardBehaviorEvent);
        RelayNumber(s, "LightBehavior", Hub::LightBehaviorEvent);
        RelayNumber(s, "BackgroundBehavior", Hub::BackgroundBehaviorEvent);
        s.Hook("SetZeroRotatoin", [](C& self) { SetLocalTurn(self.Self(), 0); });
        s.Hook("RandomRotation", [](C& self) { SetLocalTurn(self.Self(), RandomHeading(kStations)); });
    }

private:
    void OnEnable() override {
        SetOn(Hub::StartPhaseEvent, "End");
        SetOn(Hub::GlitchDiedEvent, "End");
        SetOn(Hub::WinEvent, "End");
    }
};

// Aims its object each time it is shown: at random, or with its -x pointing at the avatar.
class Fixed45RandomRotation final : public Component {
public:
    bool Homing = false;
    int Speps = kStations;

    static void Describe(Schema<Fixed45RandomRotation>& s) {
        s.Field("Homing", &Fixed45RandomRotation::Homing);
        s.Field("Speps", &Fixed45RandomRotation::Speps);
    }

private:
    static constexpr float kHomingOffset = 90;

    void OnEnable() override {
        const BF_GlitchManager* ring = BF_GlitchManager::Instance;
        SetLocalTurn(Self(), Homing && ring ? ring->GetRotate() + kHomingOffset : RandomHeading(Speps));
    }
};

// Each throw of the die starts the next of its attacks, and both are told the number as "State".
class BFOrangeDice final : public AnimatorDriver {
public:
    std::vector<Ref<Animator>> DiceAttackAnims;

    static void Describe(Schema<BFOrangeDice>& s) {
        AnimatorDriver::Describe(s);
        s.Field("DiceAttackAnims", &BFOrangeDice::DiceAttackAnims);
        s.Hook("SetState", &BFOrangeDice::SetState);
    }

    void SetState() {
        Animator* attack = ItemAt(DiceAttackAnims, Step);
        if (!attack) return;
        const int face = Random::Range(0, kFaces);
        Set("State", face);
        attack->Self().SetRotation(AboutZ(RandomHeading(kStations)));
        attack->Self().SetActive(true);
        attack->SetInt("State", face);
        if (++Step >= std::ssize(DiceAttackAnims) - 1) Set("End", true);
    }

private:
    static constexpr int kFaces = 6;

    void OnEnable() override { Step = 0; }

    int Step = 0;
};

// Sets an attack off when anything enters its trigger.
class GoalBF final : public Component {
public:
    Ref<Animator> GoalContainer;

    static void Describe(Schema<GoalBF>& s) { s.Field("GoalContainer", &GoalBF::GoalContainer).Required(); }

private:
    void OnTriggerEnter(Collider&) override { GoalContainer->SetBool("Attack", true); }
};

const Registered<BF_GuardAttack, BF_AttackAnimationEvent, Fixed45RandomRotation, BFOrangeDice, GoalBF> types;

}  // namespace
}  // namespace game
