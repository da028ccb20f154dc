// The ring avatar's wounds, death and looks.

#include "bossfight/ring/ring_avatar.h"

#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/catching_cell.h"
#include "core/vibration.h"
#include "interface/level/death_panel.h"

namespace game {
namespace {

using Hub = BossFightManager;

constexpr int kDeathSound = 3;
// How long a wound keeps further lethal contacts from counting.
constexpr float kInvulnerableSeconds = 2;

// How the figure stands on the turning ring, so that it faces the core and stays nearly upright.
struct Stance {
    // An upper limit in degrees that the ring's angle must stay below. ShowMan searches the table
    // by halves, so the limits must rise from entry to entry.
    float belowRingAngle;
    float turn;
};
// The infinite last limit makes sure that every angle finds an entry. Angles from 337.5 upwards
// take it and turn by 60, while those just past zero take the first and turn by -60.
constexpr Stance kStances[] = {{22.5f, -60},  {112.5f, -90}, {157.5f, -120}, {202.5f, -160},
                               {247.5f, 120}, {337.5f, 90},  {kInfinity, 60}};

class BF_GlitchAnchore final : public Component {
public:
    Ref<Object> GlitchNormalParticles;

    static void Describe(Schema<BF_GlitchAnchore>& s) {
        using C = BF_GlitchAnchore;
        s.Field("GlitchNormalParticles", &C::GlitchNormalParticles).Required();
        s.Hook("DisableNormalParticles", [](C& self) { self.GlitchNormalParticles->SetActive(false); });
        s.Hook("EnableNormalParticles", [](C& self) { self.GlitchNormalParticles->SetActive(true); });
    }
};

// Lets the flash of a phase change stand in for the avatar's own light.
class BF_GlitchFlash final : public Component {
public:
    Ref<Particles> normalShine, tileShine;
    Ref<Object> LensFlare;

    static void Describe(Schema<BF_GlitchFlash>& s) {
        s.Field("normalShine", &BF_GlitchFlash::normalShine).Required();
        s.Field("tileShine", &BF_GlitchFlash::tileShine).Required();
        s.Field("LensFlare", &BF_GlitchFlash::LensFlare).Required();
        s.Hook("StopNormalParticles", [](BF_GlitchFlash& self) { self.Light(false); });
        s.Hook("PlayNormalParticles", [](BF_GlitchFlash& self) { self.Light(true); });
    }

private:
    void Light(bool on) const {
        LensFlare->SetActive(on);
        // The same switch drives the flare and both particle systems, so a clip that stops them
        // must also play them again or the avatar stays without its light.
        for (Particles* particles : {normalShine, tileShine}) on ? particles->Play() : particles->Stop();
    }
};

const Registered<BF_Glitch, BF_GlitchAnchore, BF_GlitchFlash> types;

}  // namespace

void BF_Glitch::Describe(Schema<BF_Glitch>& s) {
    using C = BF_Glitch;
    s.Inherit<FightAvatar>();
    s.Field("Rotator", &C::Rotator).Required();
    s.Field("Capsule", &C::Capsule).Required();
    s.Field("Normal", &C::Normal).Required();
    s.Field("NormalTile", &C::NormalTile).Required();
    s.Field("LensFlare", &C::LensFlare).Required();
    s.Field("WinShine", &C::WinShine).Required();
    s.Field("Hited", &C::Hited).Required();
    s.Field("RedMan", &C::RedMan).Required();
    s.Field("CircleAnimation", &C::CircleAnimation).Required();
    s.Field("HitStartGlow", &C::HitStartGlow).Required();
    s.Field("HitPointGlow", &C::HitPointGlow).Required();
    s.Field("IndestructibleHitShine", &C::IndestructibleHitShine).Required();
    s.Field("IndestructibleHitShineParticleSystem", &C::IndestructibleHitShineParticleSystem).Required();
}

void BF_Glitch::Validate() {
    // The avatar's home is a local position, which has a meaning on the ring only under a parent
    // that stands at the centre.
    if (!Self().Parent()) Reject("the avatar needs a parent at the ring's centre");
}

void BF_Glitch::OnEnable() {
    ListenForShots();
    // The figure goes at once when the ring starts a step, without the flare and the parting shine
    // that HideMan would add.
    Listen(Hub::GlitchStartMoweToPointEvent, [this] { Man->SetActive(false); });
    Listen(Hub::GlitchDiedEvent, &BF_Glitch::Die);
    Listen(Hub::WinEvent, &BF_Glitch::Win);
    Listen(DeathPanel::DeathPanelDasableEvent, &BF_Glitch::Revive);
    // This copy of the state bars shots through CanShoot. BF_GlitchManager keeps its own copy,
    // which bars steps, so a change to catching has to reach both.
    Listen(CellRotatorBF::GlitchCatchedEvent, [this] { GlitchCatched = true; });
    Listen(CellRotatorBF::GlitchReleasedEvent, [this] { GlitchCatched = false; });
}

void BF_Glitch::OnTriggerEnter(Collider& other) {
    if (other.Self().Layer() != Layers::kLethal || !bCanDamaged) return;
    Hub::GlitchHitedEvent.Raise();
    Vibrate(Impact::Light);
    // The event above may have taken the last life and run Die before it returned. In that case
    // the wound effect must not show over the death, and no cooldown begins.
    if (glitchDied) return;
    Hited->Reshow();
    Restart(IEDamageCoolDown, DamageCoolDown());
}

Routine BF_Glitch::DamageCoolDown() {
    bCanDamaged = false;
    co_await Seconds(kInvulnerableSeconds);
    bCanDamaged = true;
}

// A shot or a lead-in that is under way goes on.
void BF_Glitch::Die() {
    GlitchCatched = false;
    glitchDied = true;
    playSound->PlaySoundNimber(kDeathSound);
    Hited->SetActive(false);
    // The death effect leaves the avatar so that it stays where the avatar fell, while
    // BF_GlitchManager eases the ring back to zero. After a first death it is already loose, and
    // copying the place and rotation brings it to the new spot.
    Death->SetParent(nullptr);
    Death->SetPosition(Self().Position());
    Death->SetRotation(Self().Rotation());
    Death->Reshow();
    Normal->SetActive(false);
    RedMan->SetActive(false);
    Capsule->SetEnabled(false);
    // Death can come in the slow motion that leads in a shot, so normal speed is restored here.
    Time::SetScale(1);
    // Raised even if no win shot was loading, so listeners must accept an end without a start.
    OnEndWinHit();
}

void BF_Glitch::Revive() {
    // Cleared before MakeTouchable, which reads it and would otherwise leave the capsule off.
    glitchDied = false;
    Normal->SetActive(true);
    MakeTouchable();
}

void BF_Glitch::Win() {
    // Remembered so that later calls to MakeTouchable keep the capsule off. Disabling it below
    // would not outlast the next one.
    bWin = true;
    LensFlare->SetActive(false);
    Capsule->SetEnabled(false);
}

void BF_Glitch::ShowMan(bool forWinHit) {
    const float ringAngle = Rotator->LocalEuler().z;
    // Finds the first limit greater than the angle. At 90 that is 112.5, so the figure turns by
    // -90. An angle of exactly 22.5 is no longer below the first limit and takes the second entry
    // as well.
    const float turn = std::ranges::upper_bound(kStances, ringAngle, {}, &Stance::belowRingAngle)->turn;
    LensFlare->SetActive(false);
    Man->SetLocalRotation(AboutZ(turn));
    // The second argument is true for the last three stances, that is for ring angles from 202.5
    // upwards.
    ShowFigure(forWinHit, turn > 0);
}

void BF_Glitch::HideMan() {
    LensFlare->SetActive(true);
    ShineOut->Reshow();
    HideFigure();
}

void BF_Glitch::OnStartWinHit() {
    // With nobody listening the whole lead-in is skipped, its looks included, so WinShine and the
    // circle change only in a fight that handles the event.
    if (!StartWinHitEvent.HasHandlers()) return;
    CircleAnimation->SetActive(false);
    StartWinHitEvent.Raise(Self());
    WinShine->SetActive(true);
}

void BF_Glitch::OnEndWinHit() {
    if (!EndWinHitEvent.HasHandlers()) return;
    EndWinHitEvent.Raise(Self());
    WinShine->SetActive(false);
}

}  // namespace game
