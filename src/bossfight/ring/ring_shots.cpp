// The ring avatar's four shots: plain, zoom, win and super. All end in the same flight.

#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/ring_avatar.h"

namespace game {
namespace {

using Hub = BossFightManager;

constexpr int kShotSound = 2;
constexpr int kFewestToZoom = 3, kMostToZoom = 6;
constexpr float kSlowMotion = 0.4f;

// In scaled seconds.
constexpr float kLeadIn = 0.4f;
constexpr float kGlide = 0.4f;
constexpr float kAfterSuperStrike = 1.7f;
constexpr float kShieldShine = 2;
constexpr float kLastLight = 0.1f;

constexpr float kWinTrailLifetime = 1, kWinTrailSize = 0.5f;

// The upper bound is passed as one more than kMostToZoom, so the call receives 3 and 7.
int DrawShotsToZoom() { return Random::Range(kFewestToZoom, kMostToZoom + 1); }

// The effect is off while it is detached and moved, so it isn't seen jumping and starts afresh
// when switched on. Without a parent it stays where it was left while the avatar flies on.
void LeaveAt(Object& effect, Vec3 position) {
    effect.SetActive(false);
    effect.SetParent(nullptr);
    effect.SetPosition(position);
    effect.SetActive(true);
}

}  // namespace

// The count is drawn before the listeners are added, because RequestShot counts it down.
void BF_Glitch::ListenForShots() {
    RemainsHitsToZoomHit = DrawShotsToZoom();
    Listen(Hub::GlitchStartHitEvent, &BF_Glitch::RequestShot);
    Listen(Hub::AvailableSuperInCenterEvent, [this] { CircleAnimation->SetActive(true); });
    Listen(Hub::StartLoadSuperInCenterEvent, &BF_Glitch::LoadSuperShot);
    Listen(Hub::ExitLoadSuperInCenterEvent, &BF_Glitch::CancelSuperShot);
    Listen(Hub::EndLoadSuperInCenterEvent, &BF_Glitch::ReleaseSuperShot);
}

// Chooses between the win, plain and zoom shots. The win shot is tested first, so a shot at the
// last life leaves the count to the next zoom untouched.
void BF_Glitch::RequestShot() {
    if (!CanShoot()) return;
    if (Hub::Instance->GetRemainsCoreLifes() == 1) return Restart(IEHit, WinHit());
    // With a draw of 3, two requests go out as plain shots and the third brings the count to 0 and
    // zooms. A request that merely queues behind a flight counts too.
    if (--RemainsHitsToZoomHit > 0) return GlitchStartHit();
    Restart(IEHit, ZoomHit());
    RemainsHitsToZoomHit = DrawShotsToZoom();
}

// Makes the flight itself, for which all four shots end up here. One flight runs at a time:
// requests during it set a single flag, so three of them still give one further shot, which Return
// fires.
void BF_Glitch::GlitchStartHit() {
    if (bGlitchHitNow) {
        bTurnGlitchHit = true;
        return;
    }
    // The ray runs from the avatar towards its parent, the centre of the ring. Its reach is the
    // local offset, which equals the distance to the centre as long as the parents are not scaled.
    const Vec3 from = Self().Position();
    const auto hit =
        Physics::Raycast({from, Self().Parent()->Position() - from}, Length(Self().LocalPosition()));
    // Nothing has been marked as started yet, so a miss leaves the avatar free to shoot again.
    if (!hit) return;

    bGlitchHitNow = true;
    // Must come before the avatar is moved, since Strike leaves the start glow at the avatar's
    // present position.
    Strike(*hit);
    Self().SetPosition(hit->point);
    playSound->PlaySoundNimber(kShotSound);
    // After a win bGlitchHitNow stays set, because DisableParticles doesn't clear it, so later
    // requests can't start another flight.
    Restart(IEReturn, bWin ? DisableParticles() : Return());
}

void BF_Glitch::Strike(const RayHit& hit) {
    if (hit.object->Layer() == Layers::kCore) {
        Hub::CoreHitedEvent.Raise();
        LeaveAt(*HitStartGlow, Self().Position());
        LeaveAt(*HitPointGlow, hit.point);
    } else if (hit.object->Layer() == Layers::kIndestructible) {
        Hub::IndestructibleHitedEvent.Raise();
        Restart(IEnumeratorDisableIndestructibleHitParticles,
                IndestructibleHitParticles(hit.object->Position()));
    }
}

Routine BF_Glitch::Return() {
    co_await FrameEnd();
    const Vec3 from = Self().LocalPosition();
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / kGlide;
        Self().SetLocalPosition(Lerp(from, StartPosition, progress));
        co_await FrameEnd();
    }
    // Progress can step past 1 in the last frame, so the avatar is put exactly on its starting
    // place.
    Self().SetLocalPosition(StartPosition);
    // Cleared before the queued shot is fired, which would otherwise queue itself again.
    bGlitchHitNow = false;
    if (std::exchange(bTurnGlitchHit, false)) GlitchStartHit();
}

// The winner stays in the core.
Routine BF_Glitch::DisableParticles() {
    NormalTile->lifetime = kWinTrailLifetime;
    NormalTile->size = kWinTrailSize;
    co_await Seconds(kLastLight);
    NormalShine->Stop();
    NormalTile->Stop();
}

// Another hit restarts this routine, so the shine lasts two seconds from the latest hit.
Routine BF_Glitch::IndestructibleHitParticles(Vec3 position) {
    IndestructibleHitShine->SetPosition(position);
    IndestructibleHitShine->SetActive(true);
    IndestructibleHitShineParticleSystem->Play();
    co_await Seconds(kShieldShine);
    IndestructibleHitShine->SetActive(false);
}

Routine BF_Glitch::ZoomHit() {
    StartZoomHitEvent.Raise(Self());
    // Marks the lead-in as a flight, so that a plain shot requested meanwhile is queued. It has to
    // be cleared again before this routine's own GlitchStartHit.
    bGlitchHitNow = true;
    ShowMan(false);
    Time::SetScale(kSlowMotion);
    // At a speed of 0.4 these 0.4 scaled seconds last one real second.
    co_await Seconds(kLeadIn);

    HideMan();
    Time::SetScale(1);
    bGlitchHitNow = false;
    GlitchStartHit();
    EndZoomHitEvent.Raise(Self());
}

Routine BF_Glitch::WinHit() {
    OnStartWinHit();
    Capsule->SetEnabled(false);
    bGlitchHitNow = true;
    ShowMan(true);
    Time::SetScale(kSlowMotion);
    co_await Seconds(kLeadIn);

    HideMan();
    Normal->SetActive(true);
    Time::SetScale(1);
    bGlitchHitNow = false;
    MakeTouchable();
    GlitchStartHit();
    OnEndWinHit();
}

void BF_Glitch::LoadSuperShot() {
    CircleAnimation->SetActive(false);
    // With a flight under way the load never begins, and bGlitchSuperHitNow stays false.
    // ReleaseSuperShot reads that and asks for an ordinary shot instead.
    if (bGlitchHitNow) return;
    Time::SetScale(kSlowMotion);
    Capsule->SetEnabled(false);
    bGlitchSuperHitNow = true;
    OnStartWinHit();
    RedMan->SetRotation(kNoRotation);
    RedMan->SetActive(true);
    Normal->SetActive(false);
}

void BF_Glitch::CancelSuperShot() {
    CircleAnimation->SetActive(true);
    bGlitchSuperHitNow = false;
    if (bGlitchHitNow) return;
    // Full speed returns before the request below, which may start a lead-in that slows time
    // again.
    Time::SetScale(1);
    OnEndWinHit();
    RedMan->SetActive(false);
    RequestShot();
    Normal->SetActive(true);
    MakeTouchable();
}

void BF_Glitch::ReleaseSuperShot() {
    if (!bGlitchSuperHitNow) return RequestShot();
    OnEndWinHit();
    Time::SetScale(1);
    RedMan->SetActive(false);
    ShowSuperInCenterEvent.Raise(Self());
    Normal->SetActive(true);
    Start(EndLoadSuperInCenter());
}

// The avatar follows its swarm in, with no lead-in.
Routine BF_Glitch::EndLoadSuperInCenter() {
    co_await Seconds(kAfterSuperStrike);
    MakeTouchable();
    // The mark stays up through the wait and comes down just before the flight starts.
    bGlitchSuperHitNow = false;
    GlitchStartHit();
}

}  // namespace game
