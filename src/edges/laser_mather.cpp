/*
 * Drives the shared firing cycle with a moving aim. A contact or the timer names the prey and asks
 * for a cycle. Power-up turns the ray after the prey each frame; from then on the prey is no
 * longer followed. While charging and firing, the beam is cast anew every frame, and during fire a
 * regular module it meets is shattered.
 */
#include "edges/laser_mather.h"

#include "core/game_manager.h"
#include "edges/beam.h"
#include "presentation/effects/shake_relay.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

const Registered<LaserMather> types;

constexpr int kChargeSlot = 1;
constexpr float kFreeLength = 30;  // in the gun's own units
constexpr float kAimDegreesPerRadian = 57.295f;
constexpr float kShiver = 0.1f;
constexpr float kThinnest = 0.35f, kThickest = 0.45f;

}  // namespace

void LaserMather::AudioClipSlass::Describe(Schema<AudioClipSlass>& s) {
    s.Field("audioClips", &AudioClipSlass::audioClips);
    s.Field("Volume", &AudioClipSlass::Volume);
    s.Field("Loop", &AudioClipSlass::Loop);
    s.Field("NormalPitch", &AudioClipSlass::NormalPitch);
    s.Field("SlowPitch", &AudioClipSlass::SlowPitch);
}

void LaserMather::Describe(Schema<LaserMather>& s) {
    s.Inherit<LaserGun>();
    s.Field("ClipHitRegular", &LaserMather::ClipHitRegular);
    s.Field("AS", &LaserMather::AS).Required();
    s.Field("publicShakeEvent", &LaserMather::publicShakeEvent).Required();
    s.Field("AutoActivate", &LaserMather::AutoActivate);
    s.Field("DelayAutoActivate", &LaserMather::DelayAutoActivate);
}

void LaserMather::OnEnable() {
    if (AutoActivate) Restart(IEAutoAvtivator, WakeRegularly());
}

void LaserMather::OnDisable() {
    // Both routines stop before Cut, so neither can switch on again what it turns off.
    Stop(IEAutoAvtivator);
    StopCycle();
    Cut();
    LaserColorMesh->SetActive(false);
}

void LaserMather::OnContact(const Contact& contact) {
    // The new prey is kept even when a cycle is already running, and Track turns to it if power-up
    // is still going.
    GlitchTrancform = contact.owner;
    StartCycle();
}

Routine LaserMather::WakeRegularly() {
    for (;;) {
        co_await Seconds(DelayAutoActivate);
        if (GameManager* hub = GameManager::Instance) GlitchTrancform = hub->OriginalGlitch();
        // Not awaited, so the next wait begins at once. If the delay is shorter than the cycle,
        // some calls find it still running and change nothing.
        StartCycle();
    }
}

void LaserMather::Begin(Phase phase) {
    if (phase == Phase::PowerUp) {
        // With no prey the gun aims at the world origin. If the prey is lost during power-up,
        // Track holds its last place.
        aim = kZero;
        playSound->PlaySoundNimber(kChargeSlot);
    } else if (phase == Phase::Fire) {
        // Ends the shiver, which left the gun up to 0.1 off on each axis, before the firing beam
        // is cast from here.
        Self().SetLocalPosition(kZero);
        publicShakeEvent->ShakeForm1();
        publicShakeEvent->ShakeBack1();
        playSound->StopSound(kChargeSlot);
        playSound->PlaySoundNimber(kShotSlot);
        LaserHitEvent.Raise(Self());
    }
}

void LaserMather::During(Phase phase) {
    const auto shiver = [] { return Random::Range(-kShiver, kShiver); };
    switch (phase) {
        case Phase::PowerUp: return Track();
        case Phase::Charge:
            Self().SetLocalPosition({shiver(), shiver(), shiver()});
            // The muzzle has just moved, so the ray must be laid again from its new place.
            Reach();
            return;
        case Phase::Fire: return Burn();
        case Phase::Fade: return;
    }
}

void LaserMather::Track() {
    const Vec3 muzzle = Self().Position();
    if (GlitchTrancform) aim = Flat(GlitchTrancform->DrawnPosition(), muzzle.z);
    // Must come before LayRayAhead, which takes its direction from Target.
    Target->SetPosition(aim);
    // The two factors all but cancel: their product is about 0.99999, so a heading of 90 degrees
    // comes out as 89.999.
    RayTransform->SetRotation(AboutZ(Heading(aim - muzzle) * kRadiansPerDegree * kAimDegreesPerRadian));
    LayRayAhead();
}

std::optional<RayHit> LaserMather::Reach() {
    auto hit = Cast(Layers::kFormAndBeams);
    if (!hit) LayRayAhead();
    return hit;
}

void LaserMather::LayRayAhead() {
    const Vec3 muzzle = Self().Position();
    // Scale comes before position, which is worked out from it: 30 units under a parent scale of 1
    // put the centre 15 ahead of the muzzle.
    RayTransform->SetLocalScale({kFreeLength, 1, 1});
    RayTransform->SetPosition(muzzle +
                              Normalized(Target->Position() - muzzle) * RayTransform->WorldScale().x / 2.0f);
}

void LaserMather::Burn() {
    // The beam flickers, and the last width drawn is where Fade starts.
    SetWidth(Random::Range(kThinnest, kThickest));
    const auto hit = Reach();
    ShowSparks(hit);
    if (!hit) return;
    Sparks->LookAt(Self().Position());
    // Anything else the cast meets stops the beam but is not shattered.
    if (hit->object->Layer() != Layers::kRegular) return;
    // At most one module a frame; once it is hidden, a later cast can reach what stood behind it.
    Shatter(*hit->object);
    PlayClip(ClipHitRegular, *AS);
    HitRegularEvent.Raise(*hit->object);
}

void LaserMather::PlayClip(const AudioClipSlass& sound, AudioSource& source) {
    if (sound.audioClips.empty()) return;
    source.volume = sound.Volume;
    source.loop = sound.Loop;
    // Any scale other than exactly 1 takes the slow pitch, even 0.995.
    source.pitch = Time::Scale() == 1 ? sound.NormalPitch : sound.SlowPitch;
    source.PlayClip(Random::Pick(sound.audioClips));
}

}  // namespace game
