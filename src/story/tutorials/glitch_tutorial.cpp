/*
 * Flies a practice avatar whose state is one field, BonusGlitch: contacts, the field check and the
 * launch hook write it, and OnFrame compares it with PrevBonusGlitch to take off the old look and
 * put on the new one. Contacts count only once LaunchAndCrazyGlitch has left DontLounch, and Halt
 * puts it back. Touched modules pass through a short window from which BreakNearest takes one,
 * while the core ends the flight at once through EnterCore. Flashes and shed looks are hidden by
 * routines kept under handles, so that a new start replaces the pending hide.
 */
#include "story/tutorials/glitch_tutorial.h"

#include "avatar/field_depth.h"
#include "core/view.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

using State = GlitchTutorial::BonusesGlitch;

const Registered<GlitchTutorial> types;

constexpr float kSightRange = 50;
// 0.01 radian in degrees, about 0.573, so the 629 steps below make 6.29 radians, just over the
// 6.283 of a full turn, and leave no gap.
constexpr float kSteeringStep = 0.01f * kDegreesPerRadian;
constexpr int kStepsInFullTurn = 629;

// Bouncing this squarely off the walls this often, it would go to and fro for ever.
constexpr float kSquareBounce = 0.7f;
constexpr int kMostSquareBounces = 3;

// Of the modules touched this close together, only the one nearest the camera breaks.
constexpr float kNearHitSeconds = 0.05f;
constexpr float kDebrisScale = 1.01f;
constexpr float kBreakSeconds = 0.1f;

constexpr float kShotDelay = 0.6f;
constexpr float kShotSpeed = 50;
constexpr int kGatherSound = 0;
constexpr int kShotSound = 1;

constexpr float kLingerSeconds = 1;
constexpr float kDischargeSeconds = 2;

Routine HideAfter(Ref<Object> object, float seconds) {
    co_await Seconds(seconds);
    if (object) object->SetActive(false);
}

// Not a coroutine itself: the effect is on and playing when this returns, and only the hiding is
// left to the routine that the caller starts.
Routine Flash(Object& effect, Particles& particles, float seconds) {
    effect.SetActive(true);
    particles.Play();
    return HideAfter(effect, seconds);
}

}  // namespace

void GlitchTutorial::Describe(Schema<GlitchTutorial>& s) {
    using Self = GlitchTutorial;
    s.Needs<Body>();
    s.Field("BonusGlitch", &Self::BonusGlitch);
    s.Field("LaunchAndCrazyGlitch", &Self::LaunchAndCrazyGlitch);
    s.Field("TutorialEnd", &Self::TutorialEnd);
    s.Field("ElectricBonuseTime", &Self::ElectricBonuseTime);
    s.Field("Capsule", &Self::Capsule).Required();
    s.Field("Normal", &Self::Normal).Required();
    s.Field("NormalTrail", &Self::NormalTrail).Required();
    s.Field("NormalShine", &Self::NormalShine).Required();
    s.Field("NormalColor", &Self::NormalColor);
    s.Field("Electric", &Self::Electric).Required();
    s.Field("ElectricTail", &Self::ElectricTail).Required();
    s.Field("ElectricShine", &Self::ElectricShine).Required();
    s.Field("ElectricColor", &Self::ElectricColor);
    s.Field("Death", &Self::Death).Required();
    s.Field("InCenterShineIn", &Self::InCenterShineIn).Required();
    s.Field("InCenterShineInParticleSystem", &Self::InCenterShineInParticleSystem).Required();
    s.Field("InCenterShineOut", &Self::InCenterShineOut).Required();
    s.Field("InCenterShineOutParticleSystem", &Self::InCenterShineOutParticleSystem).Required();
    s.Field("ElectricHitShine", &Self::ElectricHitShine).Required();
    s.Field("ElectricHitShineParticleSystem", &Self::ElectricHitShineParticleSystem).Required();
    s.Field("MeshExplode", &Self::meshExplode).Required();
    s.Field("PlaySound_", &Self::PlaySound_).Required();
    s.Hook("GlitchStartLounchEvent", &Self::GlitchStartLounchEvent);
    s.Hook("GlitchLounchedEvent", &Self::GlitchLounchedEvent);
}

void GlitchTutorial::OnFirstFrame() {
    DeathPos = FieldHalfExtents();
    ListenUntilDestroyed(Screen::ShapeChangedEvent, [this] { DeathPos = FieldHalfExtents(); });
    SpanDepth(*Capsule);
    Self().SetActive(false);
    // BonusGlitch and PrevBonusGlitch both start as Non, so unless one is set otherwise OnFrame
    // sees no change and Wear is not called for the first look; the shots get its colour here.
    if (const std::optional<Look> look = LookOf(BonusGlitch)) ColorShots(look->color);
}

void GlitchTutorial::OnFrame() {
    if (BonusGlitch != PrevBonusGlitch) {
        // RemoveLook reads the previous state and ApplyLook may read both, so PrevBonusGlitch may
        // change only after the two calls.
        RemoveLook();
        ApplyLook();
        PrevBonusGlitch = BonusGlitch;
    }
    if (IsFlying() && LookOf(BonusGlitch)) KeepInField();
}

void GlitchTutorial::KeepInField() {
    if (Rect{-DeathPos, DeathPos}.Contains(Self().Position())) return;
    if (TutorialEnd)
        BonusGlitch = State::Death;
    else
        FlyToCenter();
}

void GlitchTutorial::FlyToCenter(float speed) {
    Own<Body>().SetVelocity(Normalized(-Self().Position()) * speed);
}

// Steers counter-clockwise to the first course on which something lies.
void GlitchTutorial::OnStep() {
    Body& body = Own<Body>();
    // Crazy counts as flying but is not steered. A still avatar is left alone too, which lets it
    // hang in place while ShootAtCentre gathers.
    if (LaunchAndCrazyGlitch != LaunchAndCrazyGlitches::Lounched || TutorialEnd ||
        Near(body.Velocity(), kZero))
        return;
    const float heading = Heading(body.Velocity());
    for (int turn = 0; turn <= kStepsInFullTurn; ++turn) {
        const Vec3 course = Flat(Direction(heading + static_cast<float>(turn) * kSteeringStep));
        if (!Physics::Raycast({Self().Position(), course}, kSightRange)) continue;
        // At turn 0 the present course already hits something and the velocity stays as it is,
        // even at the shot's 50; a new course is flown at kSpeed. If no ray hits, nothing changes.
        if (turn > 0) body.SetVelocity(course * kSpeed);
        return;
    }
}

void GlitchTutorial::OnContact(const Contact& contact) {
    if (!IsFlying()) return;
    if (contact.object.Layer() == Layers::kLethal) {
        BonusGlitch = State::Death;
        return;
    }
    if (contact.object.Layer() == Layers::kEdges)
        BounceOffEdge(contact.normal);
    else if (BonusGlitch == State::Electric)
        Discharge(contact.normal);
    else if (BonusGlitch == State::Non)
        Strike(contact.object);
    // The bounce and BounceOffEdge may leave another length, so each contact that is not lethal
    // ends at kSpeed; a shot flying at 50 is back to 10 after its first one.
    Own<Body>().SetVelocity(Normalized(Own<Body>().Velocity()) * kSpeed);
}

void GlitchTutorial::BounceOffEdge(Vec3 normal) {
    const Vec3 velocity = Own<Body>().Velocity();
    EdgeBeats = Angle(normal, velocity) < kSquareBounce ? EdgeBeats + 1 : 0;
    // Adds a pull of equal strength toward the centre. At (3, 4) with velocity (-10, 0) this gives
    // (-16, -8), which OnContact then scales to about (-8.9, -4.5). The count is not cleared here,
    // so further square bounces are bent as well.
    if (EdgeBeats >= kMostSquareBounces)
        Own<Body>().SetVelocity(velocity - Normalized(Self().Position()) * Length(velocity));
}

void GlitchTutorial::Discharge(Vec3 normal) {
    ElectricHitEvent.Raise();
    ElectricHitShine->SetRotation(LookRotation(normal));
    // Restart drops the hide of an earlier hit, which would otherwise switch this flash off before
    // its 2 seconds are over.
    Restart(IEElectricHit, Flash(*ElectricHitShine, *ElectricHitShineParticleSystem, kDischargeSeconds));
    if (ElectricBonuseTime == 0) BonusGlitch = State::Non;
}

void GlitchTutorial::Strike(Object& module) {
    if (module.Layer() == Layers::kCore) return EnterCore(module);
    // The first touch opens the window and raises WaweEvent once; later ones only compete on z,
    // where the smaller is nearer. Touches at z 2 and then z 1 within 0.05 seconds break the one
    // at 1.
    if (!NearHitedModule) {
        NearHitedModule = module;
        WaweEvent.Raise();
        Restart(IENearHit, BreakNearest());
    } else if (module.Position().z < NearHitedModule->Position().z) {
        NearHitedModule = module;
    }
}

Routine GlitchTutorial::BreakNearest() {
    co_await Seconds(kNearHitSeconds);
    // Emptying the field closes the window, so the next touch opens a new one. A module that is
    // not regular can win the window, and then nothing breaks.
    const Ref<Object> module = std::exchange(NearHitedModule, nullptr);
    if (!module || module->Layer() != Layers::kRegular) co_return;
    HitRegularEvent.Raise(*module);
    const std::optional<Look> look = LookOf(PrevBonusGlitch);
    InstanciateExplode(*module, look ? look->color : kClear);
}

void GlitchTutorial::InstanciateExplode(Object& module, Color color) {
    Object& debris = meshExplode->Copy(module.Position(), module.Rotation(), module.Parent());
    debris.SetLocalScale(module.LocalScale() * kDebrisScale);
    if (Renderer* renderer = debris.Get<Renderer>()) renderer->color = color;
    debris.SetActive(true);
    Start(HideAfter(module, kBreakSeconds));
}

void GlitchTutorial::EnterCore(const Object& core) {
    Stop(IENearHit);
    HitCoreEvent.Raise();
    BonusGlitch = State::InCore;
    Self().SetPosition(core.Position());
    // Shed now, not on the next frame, because the look is a child of the avatar that the next
    // line switches off.
    RemoveLook();
    Self().SetActive(false);
}

Routine GlitchTutorial::ShootAtCentre() {
    Own<Body>().SetVelocity(kZero);
    InCenterShineIn->SetActive(true);
    PlaySound_->PlaySoundNimber(kGatherSound);
    co_await HideAfter(InCenterShineIn, kShotDelay);
    Restart(IEShineOut, Flash(*InCenterShineOut, *InCenterShineOutParticleSystem, kLingerSeconds));
    FlyToCenter(kShotSpeed);
    PlaySound_->PlaySoundNimber(kShotSound);
}

void GlitchTutorial::Halt() {
    Own<Body>().SetKinematic(true);
    LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::DontLounch;
}

std::optional<GlitchTutorial::Look> GlitchTutorial::LookOf(State state) {
    if (state == State::Non) return Look{Normal, NormalTrail, NormalShine, NormalColor, IERemoveNormal};
    if (state == State::Electric)
        return Look{Electric, ElectricTail, ElectricShine, ElectricColor, IERemoveElectric};
    return std::nullopt;
}

void GlitchTutorial::ApplyLook() {
    switch (BonusGlitch) {
        case State::Non:
        case State::Electric:
            (BonusGlitch == State::Non ? EnabledNormalGlitchEvent : EnabledElectricGlitchEvent).Raise();
            return Wear(*LookOf(BonusGlitch));
        case State::Death:
            GlitchDiedEvent.Raise();
            Normal->SetActive(false);
            Halt();
            return Death->SetActive(true);
        case State::InCore:
            HitCoreEvent.Raise();
            Halt();
            (LookOf(PrevBonusGlitch) ? LookOf(PrevBonusGlitch)->object : Death)->Destroy(kLingerSeconds);
            return Self().Destroy(kLingerSeconds);
    }
}

void GlitchTutorial::RemoveLook() {
    if (const std::optional<Look> look = LookOf(PrevBonusGlitch)) {
        Restart(look->removal, Shed(*look));
        (PrevBonusGlitch == State::Non ? DisaledNormalGlitchEvent : DisaledElectricGlitchEvent).Raise();
    } else if (PrevBonusGlitch == State::Death) {
        Own<Body>().SetKinematic(false);
        Death->SetActive(false);
    }
}

void GlitchTutorial::Wear(const Look& look) {
    ColorShots(look.color);
    // A Shed of this same look may still be waiting, as when Non returns within a second of
    // Electric, and would hide what is put on here.
    Stop(look.removal);
    look.object->SetActive(false);
    look.object->SetParent(&Self());
    look.object->SetLocalPosition(kZero);
    look.object->SetActive(true);
    look.tail->Play();
    look.shine->Play();
}

// The look is left behind to die away.
Routine GlitchTutorial::Shed(Look look) {
    // Look comes by value because this routine outlives the caller's copy.
    look.object->SetParent(nullptr);
    look.tail->Stop();
    look.shine->Stop();
    co_await HideAfter(look.object, kLingerSeconds);
    look.object->SetParent(&Self());
    look.object->SetLocalPosition(kZero);
}

void GlitchTutorial::ColorShots(Color color) {
    InCenterShineInParticleSystem->color = InCenterShineOutParticleSystem->color = color;
}

}  // namespace game
