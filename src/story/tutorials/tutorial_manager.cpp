// The first lesson, which has no level around it: this one component is its pad, its menu and its rules.

#include "avatar/stream.h"
#include "edges/screen_edges.h"
#include "form/core_cues.h"
#include "presentation/effects/ripple.h"
#include "presentation/if_present.h"
#include "presentation/sound/play_sound.h"
#include "story/smooth_start.h"
#include "story/tutorials/glitch_tutorial.h"
#include "story/tutorials/tutorial.h"

namespace game {
namespace {

// Counts frames, not seconds, so its length follows the frame rate. A count of zero ends at once.
Routine FrameEnds(int count) {
    for (int i = 0; i < count; ++i) co_await FrameEnd();
}

// Buttons and the machine come in through hooks, the avatar's fate through GlitchTutorial's
// events, and both move the shared step counter by way of AdvanceOnce. A launch is a pair of
// calls, GlitchStartLounch and then GlitchLounched, with StartLounch set between them so that
// OnFrame keeps the aim up to date. EndTutorial changes the rules: after it, a release clears the
// start zone for play and a death brings it back.
class TutorialManager final : public Tutorial {
public:
    Ref<Object> _Glitch;
    Ref<GlitchTutorial> _GlitchTutorial;
    Ref<Object> startZone, BonusMenu, BonusesPanel, InCenter_, FinalBack, finalPanel, Circle;
    Ref<Animator> AnimatorStartZone, AnimatorBonuseMenu, InCenter_Animator;
    Ref<Particles> PS;  // the line from the avatar to the finger
    Ref<Collider> CoreCollider;
    Ref<ScreenEdges> ScreenEdge;
    Ref<Text> ShowPointsText;
    Ref<PlaySound> PlaySound_;

    static void Describe(Schema<TutorialManager>& s) {
        using Self = TutorialManager;
        s.Inherit<Tutorial>();
        s.Field("_Glitch", &Self::_Glitch).Required();
        s.Field("_GlitchTutorial", &Self::_GlitchTutorial).Required();
        s.Field("StartZone", &Self::startZone).Required();
        s.Field("AnimatorStartZone", &Self::AnimatorStartZone).Required();
        s.Field("PS", &Self::PS).Required();
        s.Field("BonusMenu", &Self::BonusMenu).Required();
        s.Field("BonusesPanel", &Self::BonusesPanel).Required();
        s.Field("AnimatorBonuseMenu", &Self::AnimatorBonuseMenu).Required();
        s.Field("ShowPointsText", &Self::ShowPointsText).Required();
        s.Field("InCenter_", &Self::InCenter_).Required();
        s.Field("InCenter_Animator", &Self::InCenter_Animator).Required();
        s.Field("CoreCollider", &Self::CoreCollider).Required();
        s.Field("ScreenEdge", &Self::ScreenEdge).Required();
        s.Field("Circle", &Self::Circle).Required();
        s.Field("FinalBack", &Self::FinalBack).Required();
        s.Field("FinalPanel", &Self::finalPanel).Required();
        s.Field("PlaySound_", &Self::PlaySound_).Required();

        s.Hook("GlitchStartLounch", &Self::GlitchStartLounch);
        s.Hook("GlitchLounched", &Self::GlitchLounched);
        s.Hook("OpenBonuseMenuButton", &Self::OpenBonuseMenuButton);
        s.Hook("CloseBonuseMenuButton", &Self::CloseBonuseMenuButton);
        s.Hook("ElectricButtonPressed", &Self::ElectricButtonPressed);
        s.Hook("InCenter", &Self::InCenter);
        s.Hook("EndTutorial", &Self::EndTutorial);
        s.Hook("FlyToCenter", &Self::FlyToCenter);
        s.Hook("SetPoints", &Self::SetPoints);
    }

    void NextButton() override {
        Tutorial::NextButton();
        // kTurn is reached from the step before it by this button, and from then on the player has
        // to be able to turn.
        if (Step() == kTurn) SetInput(true);
    }

    void GlitchStartLounch() {
        if (!_Glitch) return;
        AnimatorStartZone->SetBool("StartZoneTutorialStop", true);
        // The body is first looked up here. Until then the reference is empty, which FlyToCenter
        // takes to mean that nothing has been launched.
        GlitchRigidbody = _Glitch->Get<Body>();
        StartLounch = true;
        _Glitch->SetPosition(FingerPoint());
        _Glitch->SetActive(true);
        // Detached so that the line does not follow its parent while it is stretched between two
        // points; Launch puts it back. It is drawn once before it is switched on, so it does not
        // first appear in its old place.
        PS->Self().SetParent(nullptr);
        DrawAim();
        PS->Self().SetActive(true);
        AdvanceOnce(kPress);
    }

    void GlitchLounched() {
        // A release without a start before it launches nothing, though the step and input are
        // still handled below.
        if (std::exchange(StartLounch, false)) Launch();
        AdvanceOnce(kRelease);
        SetInput(true);
        // During the lesson the machine and the steps govern the rest. In free play the release
        // itself has to clear the screen for the flight.
        if (!bEndTutorial) return;
        startZone->SetActive(false);
        InCenter_->SetActive(true);
        ScreenEdge->FadeEdgesFlag = false;
        BonusesPanel->SetActive(false);
    }

    void OpenBonuseMenuButton() {
        ScreenEdge->FadeEdgesFlag = true;
        AdvanceOnce(kOpenMenu);
        SetInput(false);
        SlowTime();
    }

    void CloseBonuseMenuButton() {
        ScreenEdge->FadeEdgesFlag = false;
        ReturnTime();
        AnimatorBonuseMenu->SetBool("BonuseMenuFade", true);
        SetInput(true);
        // The core's collider is switched on by the first close that passes this step. Closing the
        // menu at another step, or again later, leaves it as it is.
        if (AdvanceOnce(kCloseMenu)) CoreCollider->SetEnabled(true);
    }

    void ElectricButtonPressed(int points) {
        // With 4 points or fewer the counter drops straight to 0. From 5 upward it is counted by
        // the amount handed in, whose sign gives the direction.
        if (Points() < kElectricCost)
            ShowPointsText->text = std::to_string(0);
        else
            Start(SetPoints(points));
        if (_GlitchTutorial) _GlitchTutorial->BonusGlitch = GlitchTutorial::BonusesGlitch::Electric;
    }

    void InCenter() {
        InCenter_Animator->SetBool("InCenterFade", true);
        if (_GlitchTutorial) _GlitchTutorial->InCenterEvent();
        AdvanceOnce(kShoot);
    }

    // From here on it is free play, in which the avatar can be lost.
    void EndTutorial() {
        bEndTutorial = true;
        animator->SetEnabled(false);
        if (_GlitchTutorial) _GlitchTutorial->TutorialEnd = true;
    }

    // Nothing before the first launch.
    void FlyToCenter() {
        if (GlitchRigidbody) _GlitchTutorial->FlyToCenter();
    }

    // Counts up or down by this many, one at a time.
    Routine SetPoints(int change) {
        // A change of -5 waits 10 frame ends, then takes a point off every 5, so the last one goes
        // after 30.
        co_await FrameEnds(kFramesBeforeCount);
        for (int left = std::abs(change); left > 0; --left) {
            // The text is read afresh each time, so a change made to it meanwhile is carried on
            // from, not overwritten. The sum is made in 64 bits so that it cannot overflow an int.
            ShowPointsText->text = std::to_string(int64_t{Points()} + (change > 0 ? 1 : -1));
            co_await FrameEnds(kFramesPerPoint);
        }
    }

private:
    // The numbers are the counter's own values. The gaps, such as 5 between kRelease (4) and kTurn
    // (6), are steps that no event here leads on from.
    enum { kUnstarted, kPress = 3, kRelease, kTurn = 6, kBreak, kOpenMenu = 9, kCloseMenu, kShoot };
    static constexpr int kElectricCost = 5;
    static constexpr int kFramesBeforeCount = 10;
    static constexpr int kFramesPerPoint = 5;
    static constexpr int kCoreSound = 2;
    static constexpr float kShortestAim = 0.01f;
    static constexpr float kAimDegreesPerRadian = 57;

    void OnEnable() override {
        Listen(GlitchTutorial::HitRegularEvent, [this] { AdvanceOnce(kBreak); });
        Listen(GlitchTutorial::GlitchDiedEvent, &TutorialManager::OnDied);
        Listen(GlitchTutorial::HitCoreEvent, &TutorialManager::OnCoreHit);
        Listen(SomeCoreEvent::CoreEvent, [this] { EmitRipple(*Circle); });
    }

    void OnFirstFrame() override {
        SetInput(false);
        Start(Begin());
    }

    void OnFrame() override {
        if (StartLounch && _Glitch) DrawAim();
    }

    void OnTimeStopped() override { SetInput(false); }
    void OnTimeReturned() override { SetInput(true); }

    Routine Begin() {
        // Waits for a smooth frame, then tries once a frame until the counter is found at 0 and
        // can be moved to 1.
        co_await AwaitSmoothFrame();
        while (!AdvanceFrom({kUnstarted})) co_await NextFrame();
    }

    bool AdvanceOnce(int step) {
        // The mark is set only when the step really moved, so an event that comes too early does
        // not use it up. Once set it stays, and a counter brought back to that step is not moved
        // from here again.
        if (passed[step] || !AdvanceFrom({step})) return false;
        return passed[step] = true;
    }

    // The shown text is the only store of the points. Text that is empty or not a number counts as
    // 0.
    int Points() const { return ParseNumber<int>(Trim(ShowPointsText->text)).value_or(0); }

    void DrawAim() {
        const Vec3 glitch = _Glitch->Position(), finger = FingerPoint();
        StretchStream(*PS, glitch, finger);
        // The heading is turned to radians and back with 57 as the factor, so a heading of 90
        // gives about 89.5.
        PS->Self().SetLocalRotation(
            AboutZ(Heading(finger - glitch) * kRadiansPerDegree * kAimDegreesPerRadian));
    }

    void Launch() {
        PS->Self().SetActive(false);
        // The line is hidden and taken back even when there is no body to launch.
        PS->Self().SetParent(&Self());
        startZone->SetActive(false);
        if (!GlitchRigidbody) return;
        Vec2 aim = FingerPoint() - _Glitch->Position();
        // A tap without a drag leaves a vector too short to give a direction, so a random one is
        // used instead.
        if (Length(aim) < kShortestAim) aim = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        GlitchRigidbody->SetKinematic(false);
        // Normalizing drops the length of the drag: it sets the direction, and the speed is the
        // same for a short pull as for a long one.
        GlitchRigidbody->SetVelocity(Flat(Normalized(aim) * GlitchTutorial::kSpeed));
    }

    void OnDied() {
        // Deaths during the lesson are not handled here. In free play the start zone returns for
        // another launch, with input off until the release.
        if (!bEndTutorial) return;
        ScreenEdge->FadeEdgesFlag = true;
        SetInput(false);
        startZone->SetActive(true);
        ShowAll({BonusMenu, InCenter_}, false);
    }

    void OnCoreHit() {
        PlaySound_->PlaySoundNimber(kCoreSound);
        ShowAll({ScreenEdge->Self(), InCenter_, BonusMenu}, false);
        ShowAll({FinalBack, finalPanel});
    }

    Ref<Body> GlitchRigidbody;
    bool StartLounch = false;
    bool bEndTutorial = false;
    // One place for each value up to kShoot (11), so a step serves directly as the index. A new
    // last step must also raise this size.
    std::array<bool, kShoot + 1> passed{};
};

const Registered<TutorialManager> types;

}  // namespace
}  // namespace game
