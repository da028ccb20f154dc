/*
 * Runs the firing cycle as five routines awaited one after another: warning glow, swelling beam,
 * lethal beam, fading beam, fading shell. The shell's opacity and the beam width are both what is
 * shown and what the loops test. The derived class acts through Begin and During, and casting is
 * left to it. The cycle can be stopped at any await, so whoever stops it must also call Cut to
 * switch off what was left on.
 */
#include "edges/laser_gun.h"

#include "edges/beam.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// Rates are shares of the remaining way per second; a phase ends at its threshold.
constexpr float kPowerUpRate = 2, kPoweredUp = 0.95f;
// A step by a share only nears its target, so the threshold lies just short of it. At 60 frames a
// second each step covers a third of the way to 0.4, and 0.39 is passed on the tenth.
constexpr float kChargeRate = 20, kFullWidth = 0.4f, kCharged = 0.39f;
constexpr float kFadeRate = 2, kUnseenWidth = 0.2f, kFaded = 0.02f;
constexpr float kPowerDownRate = 4, kPoweredDown = 0.01f;

constexpr float kParticlesPerLength = 50;

}  // namespace

void LaserGun::Describe(Schema<LaserGun>& s) {
    s.Field("LaserColorMesh", &LaserGun::LaserColorMesh).Required();
    s.Field("RendererLaserColorMesh", &LaserGun::RendererLaserColorMesh).Required();
    s.Field("LaserLensFlare", &LaserGun::LaserLensFlare).Required();
    s.Field("LaserLineRenderer", &LaserGun::LaserLineRenderer).Required();
    s.Field("LaserParticleSystem", &LaserGun::LaserParticleSystem).Required();
    s.Field("LaserCapsuleCollider", &LaserGun::LaserCapsuleCollider).Required();
    s.Field("RayTransform", &LaserGun::RayTransform).Required();
    s.Field("Sparks", &LaserGun::Sparks).Required();
    s.Field("Target", &LaserGun::Target).Required();
    s.Field("playSound", &LaserGun::playSound).Required();
    s.Field("Delay", &LaserGun::Delay);
}

void LaserGun::StartCycle() {
    if (!IEnumeratorLaser.IsRunning()) Restart(IEnumeratorLaser, Cycle());
}

// The shell object stays active, so a caller that wants it gone must switch it off. Power and
// width need no restoring, as the next cycle resets both.
void LaserGun::Cut() {
    SetPower(0);
    LaserLineRenderer->SetEnabled(false);
    LaserCapsuleCollider->SetEnabled(false);
    LaserParticleSystem->Stop();
    Sparks->SetActive(false);
}

Routine LaserGun::Cycle() {
    co_await PowerUp();
    co_await Charge();
    co_await Fire();
    co_await Fade();
    co_await PowerDown();
}

Routine LaserGun::PowerUp() {
    Sparks->SetActive(false);
    // The loop below reads the power back from the shell, so a value left at 1 would skip the
    // warning.
    SetPower(0);
    LaserColorMesh->SetActive(true);
    LaserParticleSystem->Play();
    Begin(Phase::PowerUp);
    // Takes about 1.5 seconds: the missing part shrinks as e^(-2t) and reaches 0.05 at ln 20 / 2.
    while (Power() < kPoweredUp) {
        SetPower(Lerp(Power(), 1, kPowerUpRate * Time::Delta()));
        // As long as the ray stood before this step laid it.
        LaserParticleSystem->rate = RayTransform->LocalScale().x * kParticlesPerLength;
        During(Phase::PowerUp);
        co_await FrameEnd();
    }
    // The flare keeps the last step's brightness until the shell fades.
    RendererLaserColorMesh->color.a = 1;
    LaserParticleSystem->Stop();
}

Routine LaserGun::Charge() {
    SetWidth(0);
    // An earlier fade leaves the line clear, so its opacity is restored before it is shown.
    ShadeBeam(1);
    LaserLineRenderer->SetEnabled(true);
    Begin(Phase::Charge);
    while (beamWidth < kCharged) {
        SetWidth(Lerp(beamWidth, kFullWidth, kChargeRate * Time::Delta()));
        During(Phase::Charge);
        co_await FrameEnd();
    }
}

Routine LaserGun::Fire() {
    // Enabled in this phase alone, so the swelling and the fading beam do not kill.
    LaserCapsuleCollider->SetEnabled(true);
    Begin(Phase::Fire);
    // Time is taken off after During, so even a Delay of 0.01 burns for one frame; at zero or less
    // the loop is skipped, though Begin has run.
    for (float left = Delay; left > 0;) {
        During(Phase::Fire);
        left -= Time::Delta();
        co_await FrameEnd();
    }
    Sparks->SetActive(false);
    LaserCapsuleCollider->SetEnabled(false);
}

Routine LaserGun::Fade() {
    while (beamWidth > kFaded) {
        SetWidth(Lerp(beamWidth, 0, kFadeRate * Time::Delta()));
        // Opacity runs from 1 at width 0.4 to 0 at 0.2, so 0.3 gives 0.5. Below 0.2 the phase goes
        // on with nothing to see.
        ShadeBeam(InverseLerp(kUnseenWidth, kFullWidth, beamWidth));
        During(Phase::Fade);
        co_await FrameEnd();
    }
    LaserLineRenderer->SetEnabled(false);
}

Routine LaserGun::PowerDown() {
    while (Power() > kPoweredDown) {
        SetPower(Lerp(Power(), 0, kPowerDownRate * Time::Delta()));
        co_await FrameEnd();
    }
    SetPower(0);
    LaserColorMesh->SetActive(false);
}

void LaserGun::SetPower(float power) { RendererLaserColorMesh->color.a = LaserLensFlare->brightness = power; }

void LaserGun::ShadeBeam(float alpha) {
    Line& line = *LaserLineRenderer;
    line.color.a = alpha;
    line.startTint.a = opaqueAtMuzzle ? 1 : 0;
    line.endTint.a = opaqueAtMuzzle ? 0 : 1;
}

void LaserGun::SetWidth(float width) {
    beamWidth = width;
    LaserLineRenderer->width = width;
}

std::optional<RayHit> LaserGun::Cast(LayerMask layers) {
    const Vec3 muzzle = Self().Position();
    auto hit = Physics::Raycast({muzzle, Target->Position() - muzzle}, kRange, layers);
    // The ray object is centred, so it goes to the midpoint: a muzzle at x 0 and a hit at x 8 put
    // it at 4. If LocalLength gives nothing, the ray keeps its last fit, but the hit is still
    // returned.
    if (const auto length = hit ? LocalLength(*RayTransform, hit->distance) : std::nullopt) {
        RayTransform->SetPosition((muzzle + hit->point) / 2.0f);
        RayTransform->SetLocalScale({*length, 1, 1});
    }
    return hit;
}

void LaserGun::ShowSparks(const std::optional<RayHit>& hit) {
    // Moved before being shown, so the sparks do not appear at their old place.
    if (hit) Sparks->SetPosition(hit->point);
    Sparks->SetActive(hit.has_value());
}

}  // namespace game
