// What the avatar does about the things it runs into, told apart by their layers.

#include "avatar/module_damage.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/exp_manager.h"
#include "form/core.h"
#include "form/modules/rotator_puzzle.h"

namespace game {
namespace {

// Degrees from the normal: a bounce this square may repeat for ever, and one this shallow breaks nothing.
constexpr float kSquareAngle = 0.7f;
// Edge hits are tested against the first angle in HitEdge, module hits against the second in
// HitModule.
constexpr float kGrazingAngle = 88;
// Edge hits, square ones and any at all, after which the avatar is pushed toward the centre.
constexpr int kMostSquareEdgeHits = 3;
constexpr int kMostEdgeHits = 11;

// How far the form gives along the way the avatar leaves it.
constexpr float kShotFormOffset = -0.4f;
constexpr float kElectricFormOffset = 0.12f;

constexpr float kNearHitWindow = 0.05f;  // real seconds
constexpr float kCrumbleSeconds = 0.025f;
constexpr float kCoreHitCooldown = 0.5f;
constexpr int kRecoilRestSteps = 2;

bool IsCoreZone(const Object& object) {
    return object.Layer() == Layers::kNearCore && object.HasTag("CheckGlitchNearCore");
}

template <class Piece>
void SwitchIfTagged(const Object& module, std::string_view tag) {
    Piece* piece = module.HasTag(tag) ? module.Get<Piece>() : nullptr;
    if (piece) piece->Switch();
}

void SwitchPuzzlePiece(const Object& module) {
    SwitchIfTagged<IncremenetAnimatorTrigger>(module, "IncremenetAnimatorTrigger");
    SwitchIfTagged<ColliderIncrementAnimator>(module, "ColliderIncrementAnimator");
    SwitchIfTagged<RotatorModule>(module, "RotatorModule");
}

// These two spread a hit's bookkeeping over frames. The hub runs them, since a decoy may not last that long.
Routine Crumble(Ref<Object> module) {
    co_await FrameEnd();
    ExpManager::AddRecEXP(ExpManager::RegularModulecost);
    co_await FrameEnd();
    if (!module || !module->IsActive()) co_return;
    // The module stays active through the wait with its collider off, so it cannot be struck a
    // second time.
    if (Collider* collider = module->Get<Collider>()) collider->SetEnabled(false);
    // Game time again: 0.05 seconds at scale 1, 0.035 at scale 0.4.
    co_await Seconds((Time::Scale() + 1) * kCrumbleSeconds);
    GameManager::Instance->IncrementDataDestroyed(1);
    if (module) module->SetActive(false);
}

Routine CountWeakened() {
    co_await FrameEnd();
    GameManager::Instance->IncrementDataDestroyed(1);
    co_await FrameEnd();
    ExpManager::AddRecEXP(ExpManager::StrengthenedModuleCost);
}

}  // namespace

// The handlers read bInCenterFlyNow to tell a shot from plain flight, so it is cleared only after
// they have run. An edge leaves early because HitEdge decides for itself whether the shot goes on.
void Vureru::OnContact(const Contact& contact) {
    if (!IsLaunched()) return;
    HideKillTrajectory.Raise(*this);
    const int layer = contact.object.Layer();
    if (layer == Layers::kEdges) {
        HitEdge(contact);
        return LeaveContact(layer);
    }
    if (layer == Layers::kLethal) {
        // A shield or the InCore state ends the matter here, with the shot flag and the speed left
        // as they were.
        if (!MeetLethal(contact.object.HasTag("ScreenLaser") ? DeathType::Laser : DeathType::Other)) return;
        PutOutBurningBox();
    } else {
        StrikeWithAbility(contact);
        layer == Layers::kCore ? TouchCore(contact.object) : HitModule(contact);
    }
    bInCenterFlyNow = false;
    if (layer != Layers::kLethal) LeaveContact(layer);
}

// True if it was fatal.
bool Vureru::MeetLethal(DeathType cause) {
    if (bShield || BonusGlitch == BonusesGlitch::InCore) return false;
    CurDeathType = cause;
    Kill();
    return true;
}

void Vureru::HitEdge(const Contact& contact) {
    HitScreenEdgeEvent.Raise(*this);
    Hub().InstanciateEdgeExplode(Flat(contact.point), contact.object.Euler().z, EdgeColor());
    // Edge hits during a shot are not counted, and they end it unless IEEdgeGrace is still
    // running.
    if (bInCenterFlyNow) {
        bInCenterFlyNow = IEEdgeGrace.IsRunning();
        return;
    }
    const bool tooMany = ++EdgeBeats2 >= kMostEdgeHits;
    if (tooMany) EdgeBeats2 = 0;
    // Only square hits in a row add up: any other angle, or the push at the eleventh hit, sets
    // this back to zero.
    EdgeBeats = !tooMany && Angle(contact.normal, Velocity()) < kSquareAngle ? EdgeBeats + 1 : 0;
    // The push adds a vector toward the origin, as long as the velocity itself. At (3, 4, 0) with
    // velocity (-10, 0, 0) it takes off (6, 8, 0) and leaves (-16, -8, 0); LeaveContact, called
    // next, sets the length again.
    if (tooMany || EdgeBeats >= kMostSquareEdgeHits)
        Own<Body>().SetVelocity(Velocity() - Normalized(Self().Position()) * Length(Velocity()));
}

Color Vureru::EdgeColor() const {
    switch (BonusGlitch) {
        case BonusesGlitch::Non: return IsCrazy() ? CrazyColor : Hub().NormalColor;
        case BonusesGlitch::Electric: return Hub().ElectricColor;
        case BonusesGlitch::Fire: return Hub().BrightFireColor;
        case BonusesGlitch::Information: return Hub().InformationColor;
        case BonusesGlitch::Super: return Hub().NormalColor;
        default: return kClear;
    }
}

void Vureru::HitModule(const Contact& contact) {
    Object& module = contact.object;
    const Vec3 heading = Normalized(Length(Velocity()) < Length(PrevVelocity) ? PrevVelocity : Velocity());
    // The sign sets the way the form gives: for heading (1, 0, 0) a shot sends (-0.4, 0, 0) and an
    // electric avatar (0.12, 0, 0). A shot wins when both hold.
    if (bInCenterFlyNow || BonusGlitch == BonusesGlitch::Electric)
        AddFormOffsetEvent.Raise(*this, module,
                                 heading * (bInCenterFlyNow ? kShotFormOffset : kElectricFormOffset));
    CheckBounsing();
    WaweEvent.Raise(*this, module);

    const int layer = module.Layer();
    if (layer == Layers::kIndestructible || layer == Layers::kHarmlessLaser) {
        layer == Layers::kIndestructible ? Flash(*IndestructibleHitShine, module.Position())
                                         : ActiveHitlensFlare(false);
        PlayHit(ClipHitIndescructible);
        HitIndescructibleEvent.Raise(*this, module);
    } else if (BonusGlitch == BonusesGlitch::Non) {
        // A shot breaks modules at any angle. Otherwise a hit 88 degrees or more off the normal,
        // almost along the surface, is let go.
        if (bInCenterFlyNow || Angle(contact.normal, Velocity()) < kGrazingAngle) HitNearModule(module);
        if (bInCenterFlyNow) {
            ActiveHitlensFlare(false);
            NormalInCenterHitEvent.Raise(*this);
        }
    }
    // Tested apart from the branches above, so a trick module acts on an avatar with a bonus too.
    // On a contact, ReactToKind is left to BreakNearestModule, which only an avatar without a
    // bonus starts.
    if (layer == Layers::kTrick) {
        ReactToState(contact.collider);
        if (bInCenterFlyNow || RecoletaSimleHit > 0) SwitchPuzzlePiece(module);
    }
    PutOutBurningBox();
    if (IsCrazy()) --charges.crazy.Count;
}

// One bounce may touch a whole column of modules. Only the one nearest the camera breaks.
void Vureru::HitNearModule(Object& module) {
    // The first module opens the window; later ones replace it only if their z is smaller. Of
    // modules touched at z 4, 2 and 7, the one at 2 breaks.
    if (!IEHitNearModule.IsRunning()) {
        NearHitedModule = module;
        IEHitNearModule = Start(BreakNearestModule());
    } else if (!NearHitedModule || module.Position().z < NearHitedModule->Position().z) {
        NearHitedModule = module;
    }
}

Routine Vureru::BreakNearestModule() {
    // Seconds runs on game time, so the scale turns the window into real time: at scale 0.4 it
    // waits 0.02 game seconds, which last 0.05 real ones.
    co_await Seconds(kNearHitWindow * Time::Scale());
    const Ref<Object> held = std::exchange(NearHitedModule, nullptr);
    if (!held || !held->IsActive()) co_return;
    // The layer is read now and not at the contact, so a module weakened during the window is
    // broken as a regular one.
    switch (Object& module = *held; module.Layer()) {
        case Layers::kRegular: HitedRegularModule(module); break;
        case Layers::kStrengthened: HitedStrengthenedModule(module); break;
        case Layers::kTrick: ReactToKind(module); break;
    }
}

void Vureru::HitedRegularModule(Object& module) {
    Hub().InstanciateExplode(&module, Hub().NormalColor);
    if (IsLaunched()) PlayHit(IsCrazy() ? ClipCrazyHit : ClipHitRegular);
    HitRegularEvent.Raise(*this, module);
    Hub().Start(Crumble(module));
    Flash(*RegularHitShine, module.Position());
}

void Vureru::HitedStrengthenedModule(Object& module) {
    Hub().InstanciateExplode(&module, Hub().NormalColor);
    PlayHit(ClipHitStrengthened);
    HitStrengthenedEvent.Raise(*this, module);
    Weaken(module);
    // A strengthened module can add two to the destroyed count: one here, and one when it crumbles
    // after a later hit.
    Hub().Start(CountWeakened());
}

// Only a bare avatar's own shot hurts the core.
void Vureru::TouchCore(Object& core) {
    if (IECoreHitCooldown.IsRunning() || ClassGlitch == ClassesGlitch::VisualCopy || bBouncing || IsCrazy())
        return;
    Core* target = core.Get<Core>();
    if (BonusGlitch != BonusesGlitch::Non || !bInCenterFlyNow || Berserk || !target)
        return SimpleBitCore.Raise(*this);

    ExpManager::AddRecEXP(ExpManager::CoreModuleCost);
    // A true result puts the avatar in the InCore state, in which MeetLethal spares it.
    if (target->Hited()) {
        BonusGlitch = BonusesGlitch::InCore;
    } else {
        PlayHit(ClipHitCore);
    }
    Restart(IECoreHitCooldown, Cooldown(kCoreHitCooldown));
    PutOutBurningBox();
}

void Vureru::PutOutBurningBox() { BoxFireTriger->Self().SetActive(false); }

// Sets the speed after a bounce.
void Vureru::LeaveContact(int layer) {
    const float speed = Hub().GlitchSpeed;
    if (IsCrazy()) return Fly(Velocity(), Hub().CrazyGlitchSpeed);

    if (RecoletaSimleHit > 0 && RecoilRestSteps == 0) {
        // OnStep counts this rest down. Until it is over, further contacts leave at the ordinary
        // speed and spend no recoil.
        RecoilRestSteps = kRecoilRestSteps;
        // A shot that starts against an edge is sent on its way again.
        if (bInCenterFlyNow) return ShootAtCore();
        // The count is read before it drops: with a GlitchSpeed of 10 and a count of 3, successive
        // recoils leave at 20, 15 and 10.
        return Fly(Velocity(), speed * static_cast<float>(RecoletaSimleHit-- + 1) / 2);
    }
    if (Near(Velocity(), kZero)) return FlyAnywhere();

    // Every second bounce among modules that never break goes astray, or the avatar could loop for ever.
    const bool lasting = layer == Layers::kIndestructible || layer == Layers::kTrick;
    // The first lasting bounce sets the flag, the second goes astray and clears it. A bounce off
    // anything else that gets this far clears it too.
    const bool astray = lasting && RandomizeRecolateFlag;
    RandomizeRecolateFlag = lasting && !astray;
    // Each axis draws its own value. At speed 10, a velocity of (10, 0) with draws of -5 and 5
    // becomes (5, 5), a turn of 45 degrees, and Fly restores the speed to 10.
    const auto stray = [&] { return astray ? Random::Range(-speed / 2, speed / 2) : 0; };
    Fly(Velocity() + Vec3{stray(), stray(), 0}, speed);
}

void Vureru::OnTriggerEnter(Collider& other) {
    Object& trigger = other.Self();
    if (IsCoreZone(trigger) && !HasEnded()) EnterCoreZone();
    const bool ridesArc =
        trigger.HasTag("ElectricArcKillingGlitch") && BonusGlitch == BonusesGlitch::Electric;
    if (trigger.Layer() == Layers::kLethal && !ridesArc) MeetLethal(DeathType::Other);
    if (trigger.Layer() == Layers::kTrick) ReactToState(other);
    if (IsLaunched() && ClassGlitch != ClassesGlitch::VisualCopy) ReactToKind(trigger);
}

void Vureru::OnTriggerExit(Collider& other) {
    if (IsCoreZone(other.Self())) LeaveCoreZone();
}

void Vureru::EnterCoreZone() {
    CheckGlitchNearCore = true;
    GlitchEnterTriggerEvent.Raise(*this);
    // The InTrigger flags note which start events were raised, so that LeaveCoreZone raises just
    // the matching ends.
    if (BonusGlitch != BonusesGlitch::Non || IsCrazy()) {
        bBonusInTrigger = true;
        StartBonusInTriggerEvent.Raise(*this);
    }
    if (bBouncing) {
        bBouncingInTrigger = true;
        StartBouncingInTriggerEvent.Raise(*this);
    }
}

void Vureru::LeaveCoreZone() {
    // Each flag is cleared before its event goes out, so a second call raises nothing. EndBouncing
    // may have cleared the bouncing one already.
    if (std::exchange(CheckGlitchNearCore, false)) GlitchExitTriggerEvent.Raise(*this);
    if (std::exchange(bBonusInTrigger, false)) EndBonusInTriggerEvent.Raise(*this);
    if (std::exchange(bBouncingInTrigger, false)) EndBouncingInTriggerEvent.Raise(*this);
}

}  // namespace game
