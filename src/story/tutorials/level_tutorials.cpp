// The two long tutorials that stand in a real level: the first one, and that of the electric ability.

#include "avatar/start_zone.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "form/core.h"
#include "interface/interface_canvas.h"
#include "interface/level/in_center_redy.h"
#include "interface/menus/pause_menu.h"
#include "presentation/if_present.h"
#include "presentation/looks/core_texture_sheet.h"
#include "services/play_reports.h"
#include "story/smooth_start.h"
#include "story/tutorials/tutorial.h"

namespace game {
namespace {

// Gives its hints a hold on the level's pad, buttons and core. A scene names only those that it uses.
class LevelTutorial : public Tutorial {
public:
    Ref<Animator> StartZoneTutorialAnimator;  // the pad's hint
    Ref<Animator> StartZoneAnimator;
    Ref<Animator> ClicAnimator;
    Ref<Object> SVGGlitch, InCenterObject, StartPanel, TutorialNextButton;
    Ref<Button> ElectricButton;
    Ref<CoreTextureAnimatedTextureExtendedUV> CoreSimbolAnimated;

    static void Describe(Schema<LevelTutorial>& s) {
        using Self = LevelTutorial;
        s.Inherit<Tutorial>();
        // None of these is Required, as a scene may leave them out, so each use below has to allow
        // for an empty reference.
        s.Field("StartZoneTutorialAnimator", &Self::StartZoneTutorialAnimator);
        s.Field("StartZoneAnimator", &Self::StartZoneAnimator);
        s.Field("ClicAnimator", &Self::ClicAnimator);
        s.Field("SVGGlitch", &Self::SVGGlitch);
        s.Field("InCenterObject", &Self::InCenterObject);
        s.Field("StartPanel", &Self::StartPanel);
        s.Field("TutorialNextButton", &Self::TutorialNextButton);
        s.Field("ElectricButton", &Self::ElectricButton);
        s.Field("CoreSimbolAnimated", &Self::CoreSimbolAnimated);

        s.Hook("ActivateNextButton", [](Self& self) { ShowIfPresent(self.TutorialNextButton); });
        s.Hook("DisableStartPAnel", [](Self& self) { HideIfPresent(self.StartPanel); });
        s.Hook("HideClicAnimator", &Self::HideClicAnimator);
        s.Hook("SetCoreSimbolAnimated", &Self::SetCoreSimbolAnimated);
        s.Hook("EnableStartZoneTutorialAnimator", [](Self& self) { self.ShowPadHint(true); });
        s.Hook("DisableStartZoneTutorialAnimator", [](Self& self) { self.ShowPadHint(false); });
        s.Hook("EnableStartZoneAnimator", [](Self& self) { self.RunPad(true); });
        s.Hook("DisableStartZoneAnimator", [](Self& self) { self.RunPad(false); });
        s.Hook("InputEnable", [](Self& self) { self.SetInput(true); });
        s.Hook("InputDisable", [](Self& self) { self.SetInput(false); });
        s.Hook("ActiveInCenterObject", [](Self& self) { ShowIfPresent(self.InCenterObject); });
        s.Hook("DeactiveInCenterObject", [](Self& self) { HideIfPresent(self.InCenterObject); });
    }

    void NextButton() override {
        // The base call comes first because the test needs the step it leads to. Coming to 14 with
        // the button already usable, the tutorial goes on to 15 through SetStepInFlight; otherwise
        // it stays at 14.
        Tutorial::NextButton();
        // An ability that is ready already will not say so again.
        if (Step() == kAwaitElectric && ElectricButton && ElectricButton->interactable)
            Start(SetStepInFlight(kOpenMenu, kHintPause));
    }

    void HideClicAnimator() {
        if (ClicAnimator) ClicAnimator->SetBool("Hide", true);
    }

    void SetCoreSimbolAnimated(int cells) {
        if (CoreSimbolAnimated) CoreSimbolAnimated->SetTotalCells(cells);
    }

protected:
    // The steps with which both tutorials end.
    enum { kAwaitElectric = 14, kOpenMenu, kFireElectric, kHitCore };
    static constexpr float kHintPause = 4;

    void OnEnable() override {
        // The named steps run from 14 to 17, and a hit on the core counts only at 17. Derived
        // classes have to call this OnEnable from their own, or the hit and the win go unheard.
        AdvanceOn(Core::CoreHitedEvent, kHitCore);
        Listen(GameManager::WinEvent, [this] { animator->SetBool("Win", true); });
    }

    Routine BeginAt(int step) {
        // Holds the first hint back until a frame takes less than 0.033 seconds, or about 3
        // seconds have gone.
        co_await AwaitSmoothFrame();
        // Moves on from the step before, so the animator has to stand there: to begin at step 0 it
        // has to be at -1, and at another value nothing begins.
        AdvanceFrom({step - 1});
    }

    virtual void ShowPadHint(bool shown) {
        if (StartZoneTutorialAnimator) StartZoneTutorialAnimator->Self().SetActive(shown);
    }

private:
    void RunPad(bool running) {
        EnableIfPresent(StartZoneAnimator, running);
        ShowIfPresent(SVGGlitch, running);
    }
};

// Teaches the in-centre shot, turning the form and the launch, and reports how far new players get.
class TutorialPart1 final : public LevelTutorial {
public:
    int StartStep = 0;
    Ref<Image> StartZoneImage;
    Ref<Object> SimbolsPanel;
    // The swipe's hint, which gives way to a real finger.
    Ref<Image> SVGImage, SVGImage2;
    Ref<Object> Lines, Lines2;
    Ref<Text> AlphaText1, AlphaText2;
    Color c;

    static void Describe(Schema<TutorialPart1>& s) {
        using Self = TutorialPart1;
        s.Inherit<LevelTutorial>();
        s.Field("StartStep", &Self::StartStep);
        s.Field("StartZoneImage", &Self::StartZoneImage).Required();
        s.Field("SimbolsPanel", &Self::SimbolsPanel);
        s.Field("SVGImage", &Self::SVGImage).Required();
        s.Field("SVGImage2", &Self::SVGImage2).Required();
        s.Field("Lines", &Self::Lines);
        s.Field("Lines2", &Self::Lines2);
        s.Field("AlphaText1", &Self::AlphaText1).Required();
        s.Field("AlphaText2", &Self::AlphaText2).Required();
        s.Field("c", &Self::c);
        s.Hook("StartWaitFirstEventAttackButton", &Self::StartWaitFirstEventAttackButton);
        s.Hook("EnableRaycastTargetStartZoneImage",
               [](Self& self) { self.StartZoneImage->SetTouchTarget(true); });
        s.Hook("DisableRaycastTargetStartZoneImage",
               [](Self& self) { self.StartZoneImage->SetTouchTarget(false); });
    }

    void NextButton() override {
        LevelTutorial::NextButton();
        ReportStep();
        if (Step() == kLaunch) ShowSwipeHint(true);
    }

    // Polls the flag that OnShot sets. The flag is not cleared, so if a shot has been made before
    // this hook is called, the report goes out at once.
    Routine StartWaitFirstEventAttackButton() {
        while (!firstEventAttackButton) co_await NextFrame();
        SendTutorialStep(13, "Tutorial_Step_13_TutorialBattleAttack");
    }

private:
    // kLaunch follows as 10. The steps from 4 to 8 have no names because OnShot walks through them
    // by adding one.
    enum { kFirstShot = 3, kTurn = 9, kLaunch };
    static constexpr float kHintInRate = 3;
    static constexpr float kHintOutRate = 10;
    // The hint's fades step at frame ends, on opacity alone, and stop short.
    static constexpr Ends kHintEnds = Ends::Within(kEaseTolerance).OnAlpha().FromFrameEnd().AfterStep();

    void OnEnable() override {
        LevelTutorial::OnEnable();
        Listen(InterfaceCanvas::InCenterEvent, &TutorialPart1::OnShot);
        Listen(InterfaceCanvas::StartLoadSuperInCenterEvent, &TutorialPart1::OnShot);
        Listen(InputManager::InputBeganEvent, [this] {
            if (Step() == kTurn) ShowSwipeHint(false);
        });
        Listen(InputManager::InputEndedEvent, &TutorialPart1::OnRelease);
        Listen(MenuPanelScript::MenuPanelCloseEvent, [this] {
            // The turn is made by the player's finger, so input has to be on when the pause menu
            // closes at this step.
            if (Step() == kTurn) SetInput(true);
        });
        Listen(StartZone::GlitchStartLounchEvent, [this] {
            AdvanceFrom({kLaunch});
            ReportStep();
        });
        // A chain from 14 to 17, where the listener in the base takes over at the hit on the core.
        // Each event counts at its own step only, so opening the menu early skips nothing.
        AdvanceOn(InterfaceCanvas::RedyElectricBonuseEvent, kAwaitElectric);
        AdvanceOn(InterfaceCanvas::OpenBonuseMenuEvent, kOpenMenu);
        AdvanceOn(InterfaceCanvas::ElectricBonuseEvent, kFireElectric);
    }

    void OnFirstFrame() override {
        HideIfPresent(SimbolsPanel);
        Start(BeginAt(StartStep));
    }

    void OnShot() {
        // Each shot moves one step between 3 and 8: a shot at 3 leads to 4, which is reported as
        // 8, and a shot at 8 leads to 9, which has no report. From 9 on shots leave the step
        // alone, since turning and launching move it.
        if (Step() >= kFirstShot && Step() < kTurn) SetStep(Step() + 1);
        ReportStep();
        // Outside the test, so that a shot at any step ends the wait in
        // StartWaitFirstEventAttackButton.
        firstEventAttackButton = true;
    }

    void OnRelease() {
        ShowSwipeHint(true);
        if (Step() != kTurn) return;
        SendTutorialStep(10, "Tutorial_Step_10_TurnScreenSwipe");
        ShowIfPresent(TutorialNextButton);
    }

    // The funnel has numbers of its own.
    void ReportStep() const {
        // Steps without a case send nothing. The funnel's 10 and 13 are not here because OnRelease
        // and StartWaitFirstEventAttackButton send them.
        switch (Step()) {
            case 3: return SendTutorialStep(7, "Tutorial_Step_7_TutorialScreenTap");
            case 4: return SendTutorialStep(8, "Tutorial_Step_8_AttackTap");
            case 7: return SendTutorialStep(9, "Tutorial_Step_9_BlackIceScreenTap");
            case 10: return SendTutorialStep(11, "Tutorial_Step_11_TurnScreenNext");
            case 11: return SendTutorialStep(12, "Tutorial_Step_12_LaunchScreenSwipe");
        }
    }

    void ShowPadHint(bool shown) override {
        if (shown && StartZoneTutorialAnimator) {
            Object& hint = StartZoneTutorialAnimator->Self();
            // Clears x alone, so a hint at (120, -40, 0) goes to (0, -40, 0). Doing it again at
            // the next show changes nothing.
            hint.SetLocalPosition(hint.LocalPosition() * Vec3(0, 1, 1));
        }
        LevelTutorial::ShowPadHint(shown);
    }

    void ShowSwipeHint(bool shown) {
        const Pace pace = Pace::Real(shown ? kHintInRate : kHintOutRate);
        ShowAll({Lines, Lines2}, shown);
        // Starts from the colour shown at the moment, so a finger that lands halfway through a
        // fade turns it round without a jump. Both images take the first one's colour. The target
        // is c itself, so c must carry the opacity of the full hint.
        Restart(IESetColor, EaseWith(
                                SVGImage->color, shown ? c : c.WithAlpha(0), pace,
                                [this](Color now) { SVGImage->color = SVGImage2->color = now; }, kHintEnds));
        const float alpha = shown ? 1 : 0;
        Restart(IEtextSetColor, FadeTogether(AlphaText1, alpha, AlphaText2, alpha, pace, kHintEnds));
    }

    bool firstEventAttackButton = false;
    RoutineHandle IESetColor, IEtextSetColor;
};

// Teaches the ability menu and the electric ability, then the in-centre shot to go with it.
class ElectricTutorial final : public LevelTutorial {
public:
    Ref<Animator> AchievementProgress;

    static void Describe(Schema<ElectricTutorial>& s) {
        s.Inherit<LevelTutorial>();
        s.Field("AchievementProgress", &ElectricTutorial::AchievementProgress);
        s.Hook("EnableAchievementProgress", [](ElectricTutorial& self) { self.ShowProgress(true); });
        s.Hook("DisableAchievementProgress", [](ElectricTutorial& self) { self.ShowProgress(false); });
    }

private:
    enum {
        kCharge,
        kOpen,
        kFire,
        kRelaunch,
        // The gaps are real steps: OnShot stops at 8 on its way to 9, and OnButtonReady goes from
        // 5 to 7 past 6.
        kAwaitButton = 5,
        kFirstShot = 7,
        kSecondShot = 9,
        kAwaitButtonAgain,
        kThirdShot
    };
    // An ability that is ready from the launch should not stop the flight as it begins.
    static constexpr float kHeadStart = 1.5f;

    void OnEnable() override {
        LevelTutorial::OnEnable();
        Listen(InterfaceCanvas::RedyElectricBonuseEvent, [this] {
            if (Step() == kCharge) Start(OfferMenu());
        });
        AdvanceOn(InterfaceCanvas::OpenBonuseMenuEvent, kOpen);
        AdvanceOn(InterfaceCanvas::ElectricBonuseEvent, kFire);
        AdvanceOn(StartZone::GlitchStartLounchEvent, kRelaunch);
        Listen(InCenterRedy::InCenterRedyEvent, &ElectricTutorial::OnButtonReady);
        Listen(InterfaceCanvas::InCenterEvent, &ElectricTutorial::OnShot);
        Listen(InterfaceCanvas::StartLoadSuperInCenterEvent, &ElectricTutorial::OnShot);
        Listen(GameManager::LoseEvent, [this] {
            // A flight lost before the menu was opened goes back to 0, so that the next ready
            // event offers it again.
            if (Step() == kOpen) SetStep(kCharge);
        });
    }

    void OnFirstFrame() override { Start(BeginAt(kCharge)); }

    Routine OfferMenu() {
        // With the upgrade flag the offer waits 1.5 seconds; without it step 1 is set straight
        // away.
        if (UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::Electro_AvilableOnStart))
            co_await Seconds(kHeadStart);
        SetStep(kOpen);
    }

    void OnButtonReady() {
        // Step 5 goes to 7, past 6, and step 10 goes to 11. The last test reads the step after
        // these moves, so it holds at 9 and for a 10 that has just become 11, but not at 7.
        if (Step() == kAwaitButton) SetStep(kFirstShot);
        AdvanceFrom({kAwaitButtonAgain});
        if (Step() >= kSecondShot) animator->SetBool("InCentertTip", true);
    }

    void OnShot() {
        // A first shot goes from 7 to 8 at once, then SetStepInFlight brings 9; a third goes from
        // 11 to 12 and then 13. Step() is read after the move, which is why one is added. At 9 a
        // shot only leads to 10, and at 8 or 12 it does nothing.
        if (AdvanceFrom({kFirstShot, kThirdShot}))
            Start(SetStepInFlight(Step() + 1, kHintPause));
        else
            AdvanceFrom({kSecondShot});
    }

    void ShowProgress(bool shown) {
        if (AchievementProgress) AchievementProgress->SetBool("Show", shown);
    }
};

const Registered<TutorialPart1, ElectricTutorial> types;

}  // namespace
}  // namespace game
