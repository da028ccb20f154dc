// Copies of the avatar. A wave of clones is a life each: the attempt goes on until the last of them dies. The
// visual copies that a clone module makes are only decoys.
//
// GameManager::Clones moves by two for each clone, once here and once when the hub hears of it.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "form/modules/trick_modules.h"
#include "interface/interface_canvas.h"

namespace game {
namespace {

constexpr float kCloneSpread = 58.31f;  // degrees

constexpr float kDecoyLife = 3;
constexpr float kReplacedDecoyLife = 0.1f;
// A decoy's tail is thinner than the real one's.
constexpr float kDecoyTailLifetime = 0.5f;
constexpr float kDecoyTailRate = 0.7f;

}  // namespace

void Vureru::ListenForClones() {
    Listen(InterfaceCanvas::CloneGlitchBonuseEvent, &Vureru::TakeClone);
    Listen(CloneGlitchDiedEvent, &Vureru::CloneGlitchDied);
    Listen(HitCloneGlitchEvent, [this] {
        if (ClassGlitch == ClassesGlitch::VisualCopy) Start(KillAfter(kReplacedDecoyLife));
    });
    // The level stays crazy for as long as any copy is.
    Listen(DisaledCrazyGlitchEvent, [this] {
        if (ClassGlitch == ClassesGlitch::Original || !IsCrazy()) return;
        PlayClip(ClipEnabledCrazy, *AS3);
        EnabledCrazyGlitchEvent.Raise(*this);
    });
    // All avatars pass through modules together, so they stop burning together.
    Listen(DisaledFireGlitchEvent, [this](Vureru& sender) {
        if (ClassGlitch != ClassesGlitch::Original && !HasEnded() && !sender.HasEnded())
            BonusGlitch = sender.BonusGlitch;
    });
}

void Vureru::TakeClone() {
    if (ClassGlitch != ClassesGlitch::Original || HasEnded()) return;
    const float duration = Hub().CloneGlitchBonuseTime;
    if (duration != 0 ? charges.clone.Time > 0 : charges.clone.Count > 0) return;
    charges.clone = {};
    charges.clone.Add(duration);
    CloneGlitchBonuseEvent();
}

// Once no clone is left, the main avatar starts a wave if it has one to spend and otherwise is itself again.
void Vureru::CloneGlitchBonuseEvent() {
    if (Hub().Clones != 0) {
        Hub().Clones = std::max(Hub().Clones, 0);
    } else if (IsMain()) {
        charges.clone.Count > 0 && IsLaunched() && !HasEnded() ? StartWave() : EndWave();
    }
}

void Vureru::StartWave() {
    --charges.clone.Count;
    if (auto* cell = ModuleCellExplode ? ModuleCellExplode->Self().Get<CellExplode>() : nullptr) cell->Off();
    LeaveCell();
    Release(AimingEndVelocity);
    PlayClip(ClipEnebledClone, *AS3);
    EnabledCloneGlitchEvent.Raise(*this);
    ClassGlitch = ClassesGlitch::Clone;

    const Vec3 course =
        Near(Velocity(), kZero) ? -Normalized(Self().Position()) * Hub().GlitchSpeed : Velocity();
    const Vec3 left = AboutZ(kCloneSpread) * course, right = AboutZ(-kCloneSpread) * course;
    MakeClone(left);
    if (HasUpgrade(Upgrades::Clone_Triple)) {
        MakeClone(right);
    } else if (!bGlitchStoped) {
        Own<Body>().SetVelocity(right);
    }
}

void Vureru::EndWave() {
    charges.clone.Count = 0;
    ClassGlitch = ClassesGlitch::Original;
    AS3->Stop();
    DisaledCloneGlitchEvent.Raise(*this);
}

void Vureru::DrainCloneTime() {
    float& left = charges.clone.Time;
    if (ClassGlitch != ClassesGlitch::Clone || left <= 0) return;
    left = std::max(left - Time::Delta(), 0.0f);
    if (left == 0) IsMain() ? EndWave() : Kill();
}

// The first living clone to hear that the main avatar has died takes its place.
void Vureru::CloneGlitchDied(Vureru& dead) {
    const bool vacant = dead.IsMain() || !Hub().OriginalGlitch();
    if (vacant && ClassGlitch != ClassesGlitch::VisualCopy && IsLaunched() && !HasEnded())
        Hub().SetOriginalGlitch(&Self());
    Start(CheckAfterClonDeath());
}

Routine Vureru::CheckAfterClonDeath() {
    co_await FrameEnd();
    CloneGlitchBonuseEvent();
}

void Vureru::MakeClone(Vec3 velocity) {
    CreateCloneEvent.Raise(*this);
    Vureru& clone = Duplicate(ClassesGlitch::Clone, Self().Position());
    // For when it has become the main avatar: until then it passes portals by.
    for (const PortalModule& portal : PortalModules) clone.PortalModules.push_back({portal.gameObject, {}});
    // It goes on as its maker was, with nothing newly entered.
    clone.PrevBonusGlitch = clone.BonusGlitch;
    clone.PrevLaunchAndCrazyGlitch = clone.LaunchAndCrazyGlitch;
    clone.InCenterShineIn->Self().SetActive(false);
    clone.Release(velocity);
    clone.RenewLooks();
    ++Hub().Clones;
}

// A decoy enters its maker's bonus and flight afresh, and so shows them again on its first frame.
void Vureru::MakeVisualCopy(Vec3 position) {
    Vureru& decoy = Duplicate(ClassesGlitch::VisualCopy, position);
    decoy.bShield |= Berserk;
    const Vec3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
    decoy.Release(Normalized(direction) * Hub().GlitchSpeed);
    decoy.NormalTail->lifetime *= kDecoyTailLifetime;
    decoy.NormalTail->rate *= kDecoyTailRate;
    decoy.Start(decoy.KillAfter(kDecoyLife));
    decoy.RenewLooks();
}

// Effects that were left behind are called in for the moment, or the copy would share them.
Vureru& Vureru::Duplicate(ClassesGlitch role, Vec3 position) {
    std::vector<Object*> away = LooseEffects();
    std::erase_if(away, [&](const Object* effect) { return effect->Parent() == &Self(); });
    for (Object* effect : away) effect->SetParent(&Self());
    Vureru& copy = *Self().Copy(position, Self().Rotation(), Self().Parent()).Get<Vureru>();
    for (Object* effect : away) effect->SetParent(nullptr);

    copy.ClassGlitch = role;
    copy.Inherit(*this);
    return copy;
}

// Takes over what copying an object leaves out. The looks and the hit flare go on as they were; the other
// effects start put away, since what would put them away is not copied.
void Vureru::Inherit(const Vureru& maker) {
    DeathPos = maker.DeathPos;
    ZClipingPlans = maker.ZClipingPlans;
    GravityModules = maker.GravityModules;
    charges = maker.charges;
    Berserk = maker.Berserk;
    bShield = IsCrazy();
    for (const char* parameter : {"GlitchFlareState", "Bonuse"})
        LensFlareAnimator->SetInt(parameter, maker.LensFlareAnimator->GetInt(parameter));
    const Object* asTheyWere[] = {Normal, Electric, Fire, Information, Super, &HitlensFlare->Self()};
    for (Object* effect : LooseEffects()) {
        if (std::ranges::find(asTheyWere, effect) == std::end(asTheyWere)) Stow(*effect);
    }
}

// Every look is taken off, as their listeners must hear, and the copy's own put on.
void Vureru::RenewLooks() {
    WornLook.reset();
    for (const BonusesGlitch look : {BonusesGlitch::Non, BonusesGlitch::Electric, BonusesGlitch::Fire,
                                     BonusesGlitch::Information, BonusesGlitch::Super})
        TakeOff(look);
    ActiveteEffect();
}

Routine Vureru::KillAfter(float seconds) {
    co_await Seconds(seconds);
    Kill();
}

}  // namespace game
