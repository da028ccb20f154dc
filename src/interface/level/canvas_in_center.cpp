// InterfaceCanvas: the in-centre button and the adrenaline meter around it. A release sends the avatar at the
// core; with a full meter, holding the button first loads a super strike.

#include "avatar/vureru.h"
#include "core/easing.h"
#include "core/vibration.h"
#include "form/center_form.h"
#include "interface/interface_canvas.h"
#include "interface/level/ability_panels.h"
#include "presentation/sound/play_sound.h"
#include "story/tutorials/super_hit_tutor.h"

namespace game {
namespace {

// A full meter has to be held this long before a release fires the strike. A forced press arms
// with no delay and is let go after kForcedHoldSeconds.
constexpr float kArmingSeconds = 0.5f;
constexpr float kForcedHoldSeconds = 1.5f;
constexpr int kArmingPulses = 3;
constexpr float kArmingPulseSeconds = 0.1f;
constexpr float kHoldingPulseSeconds = 0.5f;

constexpr Pace kMeterPace = 5;
constexpr Pace kSlidePace = Pace::Real(20);
// The fill tests at each frame's end before it steps; the slide steps at each, and tests right after.
constexpr Ends kFillEnds = Ends::Snap().FromFrameEnd();
constexpr Ends kSlideEnds = Ends::Snap().FromFrameEnd().AfterStep();
constexpr int kMeterFullSound = 0;

}  // namespace

void InterfaceCanvas::DescribeInCenter(Schema<InterfaceCanvas>& s) {
    using C = InterfaceCanvas;
    s.Field("InCenter", &C::InCenter).Required();
    s.Field("InCenterButton", &C::InCenterButton).Required();
    s.Field("AnimatorInCenter", &C::AnimatorInCenter).Required();
    s.Field("Crcl", &C::Crcl).Required();
    s.Field("Adrenaline", &C::Adrenaline).Required();
    s.Field("AdrenalineCircle", &C::AdrenalineCircle).Required();
    s.Field("AdrenalineAnimator", &C::AdrenalineAnimator).Required();
    s.Field("InnerCirclAnimator", &C::InnerCirclAnimator).Required();
    s.Field("playSound", &C::playSound).Required();
    s.Field("PointsToActiveBerserk", &C::PointsToActiveBerserk);
    s.Field("Filled", &C::Filled);

    s.Hook("InCenterButtonDown", &C::InCenterButtonDown);
    s.Hook("InCenterButtonPressed", &C::InCenterButtonPressed);
    s.Hook("InCenterButtonExit", &C::InCenterButtonExit);
    s.Hook("SetEnyPressInCenterButtonstartSuperHit", &C::SetEnyPressInCenterButtonstartSuperHit);
    s.Hook("AdrenalineTutorialStart", &C::AdrenalineTutorialStart);
    s.Hook("AdrenalineTutorialAddPoint", &C::AdrenalineTutorialAddPoint);
    s.Hook("AdrenalineTutorialEnd", &C::AdrenalineTutorialEnd);
}

void InterfaceCanvas::ListenForInCenter() {
    // A hit on a target, a hit on the screen's edge and the end of an in-centre hit all let the
    // button reload. Of these, just the two target hits also earn a point.
    const auto allowReload = [this] { AnimatorInCenter->SetBool("CanLoad", true); };
    for (auto* hit : {&Vureru::HitRegularEvent, &Vureru::HitStrengthenedEvent}) {
        Listen(*hit, allowReload);
        Listen(*hit, [this] { AddBerserkPoint(1); });
    }
    Listen(Vureru::HitScreenEdgeEvent, allowReload);
    Listen(Vureru::EndEnyInCenterHitEvent, allowReload);
    Listen(CenterForm::AddBerserkPointsEvent, &InterfaceCanvas::AddBerserkPoint);

    // Points that arrive during berserk are dropped by AddBerserkPoint, so the strike cannot
    // refill its own meter.
    Listen(Vureru::StartBerserkEvent, [this] { bCanGetAdrenaline = false; });
    Listen(Vureru::EndBerserkEvent, [this] {
        AnimatorInCenter->SetBool("SuperActivate", false);
        bCanGetAdrenaline = true;
    });
    Listen(SuperHitTutor::SetAdditionalUpgradesVector, [this] { Adrenaline->SetActive(true); });
    Listen(BonuseMenuDisableInAnimation::BonuseMenuDisabledEvent,
           [this] { SlideInCenter(StartPosInCenter); });
}

void InterfaceCanvas::SetUpInCenter() {
    bAdrenaline = UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::SuperHit);
    if (bAdrenaline) Adrenaline->SetActive(true);
    // Set directly, without ShowMeter, so a level that starts with a full meter plays no sound and
    // raises no ready event here.
    AdrenalineCircle->SetFill(Filled);
    // Has to be taken before the first slide, as both ends of the menu's slide are built from it.
    StartPosInCenter = InCenter->LocalPosition();
}

void InterfaceCanvas::InCenterButtonDown() {
    bInCenterPressed = true;
    if (!IsMeterFull()) return;
    const bool forced = EnyPressInCenterButtonstartSuperHit;
    if (forced) Start(ReleaseByItself());
    StartLoadSuperInCenterEvent.Raise();
    Restart(IEWaitClickBerserk, WaitClickBerserk(forced ? 0 : kArmingSeconds));
}

// Ends a press. During a forced press the player's own release is ignored, and ReleaseByItself
// comes through here once it has cleared the flag. Clearing bInCenterPressed makes a second call
// for the same press do nothing.
void InterfaceCanvas::InCenterButtonPressed() {
    if (EnyPressInCenterButtonstartSuperHit || !bInCenterPressed) return;
    bInCenterPressed = false;
    // Stopped before bBerserk is read, which also ends the holding pulses, since WaitClickBerserk
    // has no end of its own.
    Stop(IEWaitClickBerserk);
    if (!IsMeterFull()) {
        OnInCenter();
    } else if (std::exchange(bBerserk, false)) {
        // Whatever was gained beyond a full meter is lost too. ShowMeter then turns the ready
        // signs off and eases the circle down to 0.
        Filled = 0;
        ShowMeter();
        Command(EndLoadSuperInCenterEvent);
    } else {
        Command(ExitLoadSuperInCenterEvent);
    }
}

// Sliding off fires an armed strike, and gives up anything less.
void InterfaceCanvas::InCenterButtonExit() {
    // With no press under way the call returns at once, and with an armed strike it takes the same
    // path as a release, so a forced press still waits for ReleaseByItself.
    if (!bInCenterPressed || bBerserk) return InCenterButtonPressed();
    bInCenterPressed = false;
    if (!IsMeterFull()) return;
    Stop(IEWaitClickBerserk);
    Command(ExitLoadSuperInCenterEvent);
}

void InterfaceCanvas::OnInCenter() { Command(InCenterEvent); }

// After any command the button is deaf until its animation has reloaded it.
void InterfaceCanvas::Command(Event<>& command) {
    command.Raise();
    AnimatorInCenter->SetBool("InCenterFade", true);
    // InCenterRedy_ makes the button a touch target again, and InCenterButtonFade takes back the
    // fade flag set above.
    InCenterButton->SetTouchTarget(false);
    Crcl->SetActive(true);
}

Routine InterfaceCanvas::WaitClickBerserk(float delay) {
    co_await Seconds(delay);
    // Set after the delay, so letting go at 0.3 of the 0.5 seconds finds it false and raises
    // ExitLoadSuperInCenterEvent instead of firing.
    bBerserk = true;
    AnimatorInCenter->SetBool("SuperActivate", true);
    // The setting is asked once for the three arming pulses: they come through once they have begun.
    if (!UpgradeManager::GetAdditionalUpgradeFlag(UpgradeManager::AdditionalUpgrades::VibrationOff)) {
        for (int i = 0; i < kArmingPulses; ++i) {
            Haptics::Get().Pulse(Impact::Medium);
            co_await Seconds(kArmingPulseSeconds);
        }
    }
    for (;;) {
        Vibrate(Impact::Light);
        co_await Seconds(kHoldingPulseSeconds);
    }
}

Routine InterfaceCanvas::ReleaseByItself() {
    co_await Seconds(kForcedHoldSeconds);
    // InCenterButtonPressed returns at once while this flag is set, so it must be cleared before
    // the call.
    EnyPressInCenterButtonstartSuperHit = false;
    InCenterButtonPressed();
}

void InterfaceCanvas::AddBerserkPoint(int points) {
    if (bAdrenaline && bCanGetAdrenaline) AdrenalineTutorialAddPoint(static_cast<float>(points));
}

// Skips the upgrade and berserk tests of AddBerserkPoint, so the tutorial can fill the meter
// before the upgrade is owned. With PointsToActiveBerserk at 20, one point adds 1 / 20 = 0.05.
// Filled may pass 1; it is clamped just for the circle.
void InterfaceCanvas::AdrenalineTutorialAddPoint(float points) {
    Filled += points / static_cast<float>(PointsToActiveBerserk);
    ShowMeter();
}

void InterfaceCanvas::ShowMeter() {
    ShowMeterReadiness();
    if (IsMeterFull()) {
        // Looks at the circle on screen, which eases along behind Filled. Once it has reached 1,
        // further points raise the ready event again but do not repeat the sound.
        if (AdrenalineCircle->Fill() < 1) playSound->PlaySoundNimber(kMeterFullSound);
        RedySuperInCenterEvent.Raise();
    }
    Restart(IELerpfillAmount,
            Ease(AdrenalineCircle, &Image::Fill, &Image::SetFill, Clamp01(Filled), kMeterPace, kFillEnds));
}

void InterfaceCanvas::ShowMeterReadiness() {
    InnerCirclAnimator->SetBool("Redy", IsMeterFull());
    AdrenalineAnimator->SetBool("Redy", IsMeterFull());
}

// Restarting drops a slide still under way, so opening and closing the menu quickly cannot leave
// two slides pulling the button to different places.
void InterfaceCanvas::SlideInCenter(Vec3 target) {
    Restart(IEnumeratorInCenter, Ease(InCenter, &Object::LocalPosition, &Object::SetLocalPosition, target,
                                      kSlidePace, kSlideEnds));
}

}  // namespace game
