// The shot at the core: the avatar stops, waits and flies. Holding the button with a full meter loads the
// super strike instead, which berserk follows.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/time/time_scale.h"
#include "core/vibration.h"
#include "form/core_cues.h"
#include "interface/interface_canvas.h"
#include "interface/level/in_center_redy.h"
#include "services/report_achievement.h"

namespace game {
namespace {

constexpr float kShotSpeed = 40;
constexpr int kRecoilBounces = 2;
constexpr int kEdgeGraceFrames = 3;
constexpr float kSimpleHitTimeScale = 0.8f;
constexpr float kShineOutSeconds = 1;

constexpr float kCoreRange = 20;
constexpr float kFlightRange = 10;
constexpr float kProbeSpacing = 0.2f;

constexpr float kFinalHitDelay = 0.2f;
constexpr float kFinalHitTimeScale = 0.05f;

constexpr float kSuperLoadSeconds = 0.5f;
constexpr float kSuperLaunchDelay = 1.7f;
constexpr float kBerserkSeconds = 5;
constexpr int kLoadsForNeuro = 20;

// Has no effect of its own: IEEdgeGrace simply counts as running until three frames have ended
// after the release.
Routine EdgeGrace() {
    for (int frame = 0; frame < kEdgeGraceFrames; ++frame) co_await FrameEnd();
}

// The test is for equality, so the achievement is reported on the step from 19 to 20 and not again
// at 21.
void CountSuperLoad() {
    const int loads = LoadSave::LoadInt(Keys::kNeuroCount) + 1;
    LoadSave::SaveInt(Keys::kNeuroCount, loads);
    if (loads == kLoadsForNeuro) ReportAchievement::Report("Neuro");
}

}  // namespace

void Vureru::ListenForShots() {
    Listen(InterfaceCanvas::InCenterEvent, &Vureru::InCenterEvent);
    Listen(InterfaceCanvas::StartLoadSuperInCenterEvent, &Vureru::StartLoadSuperInCenter);
    Listen(InterfaceCanvas::EndLoadSuperInCenterEvent, &Vureru::CompleteSuperLoad);
    // A load given up early becomes an ordinary shot. The load pose is closed first, which stops
    // its timer and gives the look back before the new wait begins.
    Listen(InterfaceCanvas::ExitLoadSuperInCenterEvent, [this] {
        ExitLoadSuperInCenter();
        InCenterEvent();
    });
    // The readiness is remembered even while the avatar is stopped; only the circle is held back
    // then.
    Listen(InCenterRedy::InCenterRedyEvent, [this] {
        bInCenterRedy = true;
        if (!bGlitchStoped) CircleAnimation->SetActive(true);
    });
    Listen(CheckFinalCoreLevelAnimations::FinalHitEvent, [this] {
        bFinalHitEvent = true;
        Start(IEFinalHitEvent());
    });

    // Clones glow and rage along with the main avatar, unless they have ended.
    Listen(InterfaceCanvas::RedySuperInCenterEvent, [this] { SetFlareState(FlareState::SuperReady); });
    Listen(StartSuperIncenterEvent, [this] { FollowSuperLoad(FlareState::Still); });
    Listen(EndSuperIncenterEvent, [this] { FollowSuperLoad(FlareState::Flying); });
    Listen(ExitSuperIncenterEvent, [this] { FollowSuperLoad(FlareState::Flying); });
    // These two pass on the flag alone. The shield stays with the avatar that runs StartBerserc.
    Listen(StartBerserkEvent, [this] { Berserk = true; });
    Listen(EndBerserkEvent, [this] { Berserk = false; });
}

// Halt comes before the routine is started, because the routine itself clears bGlitchStoped when
// the flight begins. In berserk, or when the avatar is already held by a stop, the wait is zero. A
// berserk shot also returns before ClassifyShot, so it is neither counted nor shown off.
void Vureru::InCenterEvent() {
    if (HasEnded()) return;
    Halt();
    InCenterShineIn->Self().SetActive(true);
    Restart(_HitInCenter, HitInCenter(Berserk || bDeceleratedOfSpeed ? 0 : HitInCenterDelay));
    if (Berserk) return Vibrate(Impact::Light);
    CircleAnimation->SetActive(false);
    ClassifyShot();
}

void Vureru::Halt() {
    bGlitchStoped = true;
    Own<Body>().SetKinematic(true);
}

// A clear line makes a win hit. Of the other shots, every second or third is a simple hit, shown off in slow
// motion.
void Vureru::ClassifyShot() {
    RecoletaSimleHit = kRecoilBounces;
    const bool clear = CheckInCore() || bFinalHitEvent;
    // A clear line skips the increment, so win hits do not advance the count. With
    // NextSimleHitCount at 2, the first blocked shot counts 1 and only shows its path; the second
    // counts 2 and becomes the simple hit.
    if (!clear && ++SimleHitCount != NextSimleHitCount) return CanShowCoreTrajectory.Raise(*this);

    lensFlare->SetEnabled(true);
    SetFlareState(FlareState::Still);
    if (clear) {
        WinHit = true;
        AnnounceAsMain(StartWinHitEvent, ClipStartWinHit);
    } else {
        ResetNextSimleHitCount();
        bSimpleHit = true;
        Hub().WinHitPause(true, kSimpleHitTimeScale);
        AnnounceAsMain(StartSimpleHitEvent, ClipStartSimpleHit);
    }
    ShowMan(clear);
}

// The goal and the count change together: a count already past its goal would never equal it
// again, and simple hits would cease.
void Vureru::ResetNextSimleHitCount() {
    NextSimleHitCount = Random::Range(MinNextSimleHitCount, MaxNextSimleHitCount);
    SimleHitCount = 0;
}

// At rest the avatar looks straight at the core and beams block the view. In flight it looks along
// its velocity, over half the range, and beams are ignored.
bool Vureru::CheckInCore() const { return SeesCore(ToCore(), kCoreRange, Layers::kFormAndBeams); }

bool Vureru::GlitchTriggerCheckInCore() const { return SeesCore(Velocity(), kFlightRange, Layers::kForm); }

// One ray finds the core. The avatar is as long as the field is deep, so more rays look along z for
// modules above and below its way.
bool Vureru::SeesCore(Vec3 direction, float range, LayerMask layers) const {
    const Vec3 position = Self().Position();
    const auto ahead = Physics::Raycast({position, direction}, range, layers);
    if (!ahead || ahead->object->Layer() != Layers::kCore) return false;

    // The probes go from the field's origin out to the avatar, not along direction, so they rely
    // on the first ray having found the core there. From (3, 4) the length is 5 and about 25
    // probes are cast; the one at along = 1 stands at (0.6, 0.8). A probe that meets nothing does
    // not block the way.
    for (float along = 0; along < Length(position); along += kProbeSpacing) {
        const Ray probe{Flat(Normalized(position) * along, ZClipingPlans[0]), kForward};
        const auto hit = Physics::Raycast(probe, ZClipingPlans[1] - ZClipingPlans[0], layers);
        if (hit && hit->object->Layer() != Layers::kCore) return false;
    }
    return true;
}

Routine Vureru::HitInCenter(float time) {
    StartEnyInCenterHitEvent.Raise(*this);
    if (IsMain()) PlayClip(ClipStartInCenter, *AS2);
    co_await Seconds(time);

    InCenterShineIn->Self().SetActive(false);
    ActiveInCenterShineOut();
    bGlitchStoped = false;
    bInCenterFlyNow = true;
    Restart(IEEdgeGrace, EdgeGrace());
    // An avatar caught by a cell is not sent off here, though the rest of the shot is still closed
    // below. One held by a stop leaves through ReleaseFromStop instead of the plain shot.
    if (!CellExplodeCatched) bDeceleratedOfSpeed ? ReleaseFromStop() : ShootAtCore();

    EndBigShot();
    bInCenterRedy = false;
    lensFlare->SetEnabled(false);
    EndEnyInCenterHitEvent.Raise(*this);
    if (IsMain()) PlayClip(ClipEndInCenter, *AS2);
    SetFlareState(FlareState::Flying);
    if (bFinalHitEvent) {
        bShield = true;
        CoreLevelEndHit.Raise(*this);
    }
}

void Vureru::ActiveInCenterShineOut() { Flash(*InCenterShineOut, Self().Position(), kShineOutSeconds); }

void Vureru::ShootAtCore() { Release(Normalized(ToCore()) * kShotSpeed); }

// Runs after every shot and from DropEverything. Each flag is cleared as it is read, so a slow
// motion or pose is closed once, and a shot that had neither passes through untouched.
void Vureru::EndBigShot() {
    if (std::exchange(WinHit, false)) {
        AnnounceAsMain(EndWinHitEvent, ClipEndWinHit);
        HideMan();
    }
    if (std::exchange(bSimpleHit, false)) {
        Hub().WinHitPause(false, kSimpleHitTimeScale);
        AnnounceAsMain(EndSimpleHitEvent, ClipEndSimpleHit);
        HideMan();
    }
}

// Only while the attempt goes on: a death pauses time, so the wait may outlast the death panel, and a win has
// given the result its time back.
Routine Vureru::IEFinalHitEvent() {
    co_await Seconds(kFinalHitDelay);
    // A lost level clears bFinalHitEvent during the wait, so the flag has to be read again here.
    if (bFinalHitEvent && !HasEnded()) SetTimeScale(kFinalHitTimeScale);
}

// Every avatar that hears this stops, but only the main one runs the timer that leads to berserk.
void Vureru::StartLoadSuperInCenter() {
    if (IsMain()) {
        Restart(IEDelayStartWinHitEvent, DelayStartWinHitEvent());
        PlayClip(ClipStartInCenter, *AS2);
    }
    Halt();
    CircleAnimation->SetActive(false);
}

Routine Vureru::DelayStartWinHitEvent() {
    co_await Seconds(kSuperLoadSeconds);
    canStartBerserc = true;
    AnnounceAsMain(StartSuperIncenterEvent, ClipStartSuperInCenter);
    RedMan->SetActive(true);
    TakeOffLook();
    // Records that the look was taken off, so that EndLoadPose gives it back once and only if the
    // load got this far.
    EffectDeactivated = true;
}

void Vureru::ExitLoadSuperInCenter() { EndLoadPose(ExitSuperIncenterEvent, ClipExitSuperInCenter); }

// A death that came during the load is carried out here.
void Vureru::EndLoadPose(Event<Vureru&>& event, const AudioClipSlass& clip) {
    // Stopped first, or a load ended within half a second would still enter the pose afterwards.
    Stop(IEDelayStartWinHitEvent);
    AnnounceAsMain(event, clip);
    RedMan->SetActive(false);
    if (std::exchange(EffectDeactivated, false)) ActiveteEffect();
}

void Vureru::CompleteSuperLoad() {
    EndLoadPose(EndSuperIncenterEvent, ClipEndSuperInCenter);
    TotalFlashEvent.Raise(*this);
    // Read only after EndLoadPose, which may have carried out a death; a dead avatar gets no
    // flight.
    if (BonusGlitch != BonusesGlitch::Death) {
        ShowSuperInCenterEvent.Raise(*this);
        Restart(IEEndLoadSuperInCenter, EndLoadSuperInCenter());
    }
    if (std::exchange(canStartBerserc, false)) Restart(IEStartBerserc, StartBerserc());
    CountSuperLoad();
    LeaveBehind(*AdrenalineExploding);
}

// This flight burns a path, but is not a shot: it cannot hurt the core.
Routine Vureru::EndLoadSuperInCenter() {
    // Unlike HitInCenter, this leaves bInCenterFlyNow and the edge grace alone.
    co_await Seconds(kSuperLaunchDelay);
    if (IsMain()) PlayClip(ClipEndInCenter, *AS2);
    ActiveInCenterShineOut();
    bGlitchStoped = false;
    if (bDeceleratedOfSpeed) EndStopHold();
    ShootAtCore();
    BoxFireTriger->Self().SetActive(true);
    EndEnyInCenterHitEvent.Raise(*this);
}

// Progress runs from 1 downwards: after 1.25 of the 5 seconds it is 0.75. The last step may
// overshoot, so listeners can get a value slightly below zero.
Routine Vureru::StartBerserc() {
    Berserk = bShield = true;
    StartBerserkEvent.Raise(*this);
    BersercProgressEvent.Raise(*this, 1);
    for (float left = kBerserkSeconds; left > 0;) {
        co_await FrameEnd();
        left -= Time::Delta();
        BersercProgressEvent.Raise(*this, left / kBerserkSeconds);
    }
    EndBerserk();
}

// Also called by StartBerserc as its last statement. It stops that very routine, so nothing may be
// placed after the call there.
void Vureru::EndBerserk() {
    Stop(IEStartBerserc);
    Berserk = bShield = false;
    EndBerserkEvent.Raise(*this);
}

}  // namespace game
