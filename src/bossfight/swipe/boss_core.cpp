/*
 * Keeps the core's health and turns its changes into bar lengths, animator flags and events. An
 * in-centre command takes nothing off: it compares health with Damage and announces an ordinary or
 * a winning hit. The health drops later, in OnContact, when an object on the avatar's layer
 * touches the core, so both places must reckon with the same Damage. A death of the avatar refills
 * the health, and the events of attack clips reach the body's animators through TellBody.
 */
#include "bossfight/swipe/boss_core.h"

#include "bossfight/swipe/swipe_avatar.h"
#include "core/easing.h"
#include "interface/interface_canvas.h"

namespace game {
namespace {

constexpr float kFillDelay = 1;
// A bar glides until it is within a hair of its length, and is left there.
constexpr float kBarPace = 1;
constexpr Ends kBarEnds = Ends::Within(0.001f);
constexpr float kGlowPace = 2;

// Lets an attack's clip move the guardian's body.
class BossFightPublicAttakEventForAnimator final : public Component {
public:
    static inline Event<> StartAttakEvent;
    static inline Event<> AttakEvent;

    static void Describe(Schema<BossFightPublicAttakEventForAnimator>& s) {
        s.Hook("StartAttak", StartAttakEvent);
        s.Hook("Attak", AttakEvent);
    }
};

// Each uses up the flag that led to its state.
class GuardianBodyStartAttak final : public StateBehaviour {
    void OnExit(Animator& animator) override { animator.SetBool("StartAttak", false); }
};

class GuardianBodyAttak final : public StateBehaviour {
    void OnExit(Animator& animator) override { animator.SetBool("Attak", false); }
};

class GuardianBodyHited final : public StateBehaviour {
    void OnExit(Animator& animator) override { animator.SetBool("Hited", false); }
};

const Registered<BossFightCore, BossFightPublicAttakEventForAnimator, GuardianBodyStartAttak,
                 GuardianBodyAttak, GuardianBodyHited>
    types;

Vec3 WithLength(const Object& bar, float length) { return {length, bar.LocalScale().y, bar.LocalScale().z}; }

}  // namespace

void BossFightCore::Describe(Schema<BossFightCore>& s) {
    using C = BossFightCore;
    s.Field("Health", &C::Health).Required();
    s.Field("HealthOrange", &C::HealthOrange).Required();
    s.Field("GlitchColorMesh", &C::GlitchColorMesh).Required();
    s.Field("GlitchColorMeshAnimator", &C::GlitchColorMeshAnimator).Required();
    s.Field("CoreHitShine", &C::CoreHitShine).Required();
    s.Field("BlackScreen", &C::BlackScreen).Required();
    s.Field("FinalPanel", &C::FinalPanel).Required();
    s.Field("BodyAnimators", &C::BodyAnimators);
    s.Field("GlowDowwn", &C::GlowDowwn);
    s.Field("Damage", &C::Damage);
    s.Field("health", &C::health);
}

void BossFightCore::OnEnable() {
    // Announces the hit before it lands, from the health it would leave. With Damage at 0.25, a
    // health of 0.5 gives HitEvent, while 0.25 leaves 0 and gives WinHitEvent.
    Listen(InterfaceCanvas::InCenterEvent,
           [this] { (health - Damage <= 0 ? WinHitEvent : HitEvent).Raise(); });
    Listen(Glitch_GlitchBossFight::GlitchDiedEvent, [this] {
        health = 1;
        ShowHealth();
    });
    Listen(BossFightPublicAttakEventForAnimator::StartAttakEvent, [this] { TellBody("StartAttak"); });
    Listen(BossFightPublicAttakEventForAnimator::AttakEvent, [this] { TellBody("Attak"); });
}

void BossFightCore::OnFirstFrame() {
    Restart(IEnumeratorFadeGlowDown, DipGlow());
    Start(FillBar());
}

void BossFightCore::OnContact(const Contact& contact) {
    if (contact.object.Layer() != Layers::kAvatar) return;
    GlitchColorMesh->SetActive(true);
    health -= Damage;
    ShowHealth();
    // The last hit ends here, so the body gets Defeated without Hited, and neither the core's
    // shine nor the glow's dip starts.
    if (health <= 0) return Defeat();
    CoreHitShine->Reshow();
    TellBody("Hited");
    Restart(IEnumeratorFadeGlowDown, DipGlow());
}

void BossFightCore::Defeat() {
    TellBody("Defeated");
    GlitchColorMeshAnimator->SetBool("Win", true);
    BlackScreen->SetActive(true);
    FinalPanel->SetActive(true);
    WinBossEvent.Raise();
}

void BossFightCore::TellBody(std::string_view flag) const {
    for (Animator* part : BodyAnimators) part->SetBool(flag, true);
}

// Empties the bars but not health. After the delay ShowHealth finds a target longer than the bar
// and takes its healing path, so the main bar glides up.
Routine BossFightCore::FillBar() {
    for (Object* bar : {Health, HealthOrange}) bar->SetLocalScale(WithLength(*Health, 0));
    co_await Seconds(kFillDelay);
    ShowHealth();
}

// Damage shows at once and the orange bar follows; healing grows the bar itself.
void BossFightCore::ShowHealth() {
    const Vec3 shown = Health->LocalScale();
    const Vec3 target = WithLength(*Health, std::max(health, 0.0f));
    const bool damaged = target.x < shown.x;
    // Healing grows only the main bar, so the orange one may be the shorter by the next hit. With
    // orange at 0.6 and the main bar at 1, orange jumps to 1 and then trails down.
    if (shown.x > HealthOrange->LocalScale().x) HealthOrange->SetLocalScale(shown);
    if (damaged) Health->SetLocalScale(target);
    // Both directions share one handle, so a new change replaces the glide still running.
    Restart(IEnumeratorLerpHealth, Ease(damaged ? HealthOrange : Health, &Object::LocalScale,
                                        &Object::SetLocalScale, target, kBarPace, kBarEnds));
}

Routine BossFightCore::DipGlow() {
    co_await FadeTo(GlowDowwn, 0, kGlowPace);
    co_await FadeTo(GlowDowwn, 1, kGlowPace);
}

}  // namespace game
