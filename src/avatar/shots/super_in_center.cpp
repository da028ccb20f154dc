/*
 * Runs the super strike: StartMoweAllPseudoGlitch arms the swarm, and each member spends its one
 * strike on its first contact. A contact is passed back to the strike as a broken module or on to
 * the boss fight as damage, and then HitEvent is raised. That event drives both the slow motion
 * and the screen flash. Without a GameManager the time scale is set directly.
 */
#include "avatar/super_in_center.h"

#include "avatar/field_depth.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "core/game_manager.h"
#include "core/time/time_scale.h"

namespace game {
namespace {

constexpr float kStrikeTimeScale = 0.2f;
constexpr float kSlowAfterLastHit = 1;  // real seconds
constexpr int kBossDamage = 2;

// Flashes at every hit of the swarm, in real time.
class SuperInCenterGlowHit final : public Component {
public:
    Ref<Sprite> GlowHit;
    float MaxAlpha = 0.77f;
    float FlashSpeed = 5, DecaySpeed = 10;

    static void Describe(Schema<SuperInCenterGlowHit>& s) {
        s.Field("GlowHit", &SuperInCenterGlowHit::GlowHit).Required();
        s.Field("MaxAlpha", &SuperInCenterGlowHit::MaxAlpha);
        s.Field("FlashSpeed", &SuperInCenterGlowHit::FlashSpeed);
        s.Field("DecaySpeed", &SuperInCenterGlowHit::DecaySpeed);
    }

private:
    // Aiming beyond each end gets there briskly.
    static constexpr float kOvershoot = 0.1f;

    void OnEnable() override {
        Listen(PseudoGlitch::HitEvent, [this] { Restart(IEFlashGlowHit, FlashGlowHit()); });
    }

    // A new hit restarts this from the current alpha, so flashes run into each other. A Lerp aimed
    // exactly at MaxAlpha would only creep towards it; aimed at 0.87 it passes 0.77. At 60 frames
    // a second the first step from 0 gives about 0.07.
    Routine FlashGlowHit() {
        float& alpha = GlowHit->color.a;
        while (alpha < MaxAlpha) {
            alpha = Lerp(alpha, MaxAlpha + kOvershoot, Time::UnscaledDelta() * FlashSpeed);
            co_await NextFrame();
        }
        while (alpha > 0) {
            alpha = std::max(Lerp(alpha, -kOvershoot, Time::UnscaledDelta() * DecaySpeed), 0.0f);
            co_await NextFrame();
        }
    }

    RoutineHandle IEFlashGlowHit;
};

const Registered<SuperInCenter, PseudoGlitch, SuperInCenterGlowHit> types;

}  // namespace

void SuperInCenter::Describe(Schema<SuperInCenter>& s) {
    s.Field("PseudoGlitchObjects", &SuperInCenter::PseudoGlitchObjects).Required();
    s.Hook("StartMoweAllPseudoGlitch", &SuperInCenter::StartMoweAllPseudoGlitch);
    s.Hook("ActivePause", &SuperInCenter::ActivePause);
    s.Hook("DeactivePause", &SuperInCenter::DeactivePause);
}

void SuperInCenter::OnEnable() {
    // Each hit begins the wait anew: hits at 0, 0.6 and 1.1 seconds bring normal time back at 2.1.
    Listen(PseudoGlitch::HitEvent, [this] {
        ActivePause();
        Restart(IEReturnTime, ReturnTime());
    });
}

void SuperInCenter::OnDisable() {
    // A strike hidden before ReturnTime is through must still give time back. The spoils are
    // reported either way.
    if (bSlowed) DeactivePause();
    broken.Report();
}

void SuperInCenter::StartMoweAllPseudoGlitch() {
    for (PseudoGlitch* pseudo : PseudoGlitchObjects) pseudo->StartMowe(*this);
}

void SuperInCenter::ActivePause() {
    bSlowed = true;
    GameManager::Instance ? GameManager::Instance->WinHitPause(true, kStrikeTimeScale)
                          : SetTimeScale(kStrikeTimeScale);
}

void SuperInCenter::DeactivePause() {
    bSlowed = false;
    SuperInCenterEndEvent.Raise();
    GameManager::Instance ? GameManager::Instance->WinHitPause(false, kStrikeTimeScale) : SetTimeScale(1);
}

Routine SuperInCenter::ReturnTime() {
    // Real seconds, because a game second at a scale of 0.2 would last five.
    co_await RealSeconds(kSlowAfterLastHit);
    DeactivePause();
}

void SuperInCenter::HitedModule(Object& module) {
    // Without a hub there is no colour to strike with, so the module is neither struck nor
    // counted.
    if (!GameManager::Instance) return;
    Strike(module, GameManager::Instance->NormalColor);
    broken.Add();
}

void PseudoGlitch::Describe(Schema<PseudoGlitch>& s) {
    s.Needs<Body>();
    s.Field("NormalTail", &PseudoGlitch::NormalTail).Required();
    s.Field("NormalShine", &PseudoGlitch::NormalShine).Required();
    s.Field("Death", &PseudoGlitch::Death).Required();
    s.Field("Capsule", &PseudoGlitch::Capsule).Required();
}

// Makes the member ready for another strike. Until StartMowe it has no strike to report to and its
// capsule is off.
void PseudoGlitch::OnEnable() {
    Self().SetLocalPosition(kZero);
    superInCenter = nullptr;
    NormalTail->Play();
    NormalShine->Play();
    Death->SetActive(false);
    Capsule->Self().SetActive(false);
}

void PseudoGlitch::OnFirstFrame() { SpanDepth(*Capsule); }

void PseudoGlitch::StartMowe(SuperInCenter& strike) {
    superInCenter = strike;
    Capsule->Self().SetActive(true);
}

void PseudoGlitch::OnContact(const Contact& contact) {
    // Taken before anything else, so a second contact finds null and returns. Whatever is met uses
    // up the strike, even on a layer that takes no damage.
    SuperInCenter* strike = std::exchange(superInCenter, nullptr);
    if (!strike) return;
    const int layer = contact.object.Layer();
    if (layer == Layers::kRegular || layer == Layers::kStrengthened) strike->HitedModule(contact.object);
    if (layer == Layers::kCore && BossFightManager::Instance)
        BossFightManager::Instance->CorePseudoHited(kBossDamage);

    NormalTail->Stop();
    NormalShine->Stop();
    Capsule->Self().SetActive(false);
    Death->SetActive(true);
    HitEvent.Raise();
}

}  // namespace game
