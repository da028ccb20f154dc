// Tutorials of a few steps, each laid over an ordinary level.

#include "avatar/glitch_core_trajectory.h"
#include "core/animator_driver.h"
#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "edges/screen_edges.h"
#include "form/center_form.h"
#include "form/core.h"
#include "interface/interface_canvas.h"
#include "interface/level/ability_panels.h"
#include "interface/level/in_center_redy.h"
#include "presentation/if_present.h"
#include "story/tutorials/tutorial.h"

namespace game {
namespace {

// Steps aside when an attempt ends, and picks up at the next one where it was, stopped time included.
class ResumingTutorial : public Tutorial {
public:
    // TutorialInterface is required and is switched without a check. InCenterObject may be left
    // empty, so subclasses go through ShowIfPresent and HideIfPresent.
    Ref<Object> TutorialInterface, InCenterObject;

    static void Describe(Schema<ResumingTutorial>& s) {
        s.Inherit<Tutorial>();
        s.Field("TutorialInterface", &ResumingTutorial::TutorialInterface).Required();
        s.Field("InCenterObject", &ResumingTutorial::InCenterObject);
    }

    // The flag goes up when the slow-down begins, not when time stands still, so an attempt that
    // ends halfway down still counts as one that held time.
    void SlowTime() override {
        bSlowed = true;
        Tutorial::SlowTime();
    }

    // Likewise cleared as the return begins. This is why Interrupt must be called before
    // ReturnTime: the other way round, the need to stop time again would be lost.
    void ReturnTime() override {
        bSlowed = false;
        Tutorial::ReturnTime();
    }

protected:
    // Tells whether it had been holding time.
    bool Interrupt() {
        TutorialInterface->SetActive(false);
        // Added to rather than assigned. If a second end of the attempt comes before the next run,
        // bSlowed is already false by then, and a plain assignment would wipe out the request kept
        // by the first.
        bNeedSlowTime |= bSlowed;
        return bSlowed;
    }

    void Reestablish() {
        TutorialInterface->SetActive(true);
        // The request is used up here, so a run that follows an attempt without stopped time
        // leaves time alone. SlowTime is virtual, so a subclass that also turns input off does so
        // again here.
        if (std::exchange(bNeedSlowTime, false)) SlowTime();
    }

private:
    bool bSlowed = false;
    bool bNeedSlowTime = false;
};

// Leads through one use of the electric ability, up to a hit on the core.
class TutorialPart2 final : public ResumingTutorial {
public:
    Ref<ScreenEdges> screenEdges;

    static void Describe(Schema<TutorialPart2>& s) {
        s.Inherit<ResumingTutorial>();
        s.Field("screenEdges", &TutorialPart2::screenEdges).Required();
        s.Hook("ActiveInCenterObject", [](TutorialPart2& self) { ShowIfPresent(self.InCenterObject); });
        s.Hook("EnableScreenFadeFlag", [](TutorialPart2& self) { self.screenEdges->FadeEdgesFlag = true; });
        s.Hook("DisableScreenFadeFlag", [](TutorialPart2& self) { self.screenEdges->FadeEdgesFlag = false; });
    }

    void NextButton() override {
        Tutorial::NextButton();
        // True only if the counter stood at -1 before this press. With the upgrade flag set, the
        // charge hint does not wait for RedyElectricBonuseEvent but passes by itself after the
        // pause.
        if (Step() == kCharge &&
            UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::Electro_AvilableOnStart))
            Start(MoveOnShortly());
    }

    // Input goes off before time begins to slow and comes back in OnTimeReturned, once time is
    // back to normal.
    void SlowTime() override {
        SetInput(false);
        ResumingTutorial::SlowTime();
    }

private:
    // These are the counter's own values, starting at 0. An event moves the counter only from its
    // own step, so a hit on the core at kFire (2) changes nothing, while at kHitCore (3) it leads
    // to 4.
    enum { kCharge, kOpenMenu, kFire, kHitCore };
    static constexpr float kHintPause = 2;

    void OnEnable() override {
        AdvanceOn(InterfaceCanvas::RedyElectricBonuseEvent, kCharge);
        AdvanceOn(InterfaceCanvas::OpenBonuseMenuEvent, kOpenMenu);
        AdvanceOn(InterfaceCanvas::ElectricBonuseEvent, kFire);
        AdvanceOn(Core::CoreHitedEvent, kHitCore);
        Listen(GameManager::RunEvent, &TutorialPart2::OnRun);
        Listen(GameManager::LoseEvent, [this] {
            // Has to come before ReturnTime, which clears the flag that Interrupt saves.
            Interrupt();
            animator->SetEnabled(false);
            // Asked for even if time was not held. At a scale of 1 the routine has nothing to do
            // but still ends in OnTimeReturned, which turns input on.
            ReturnTime();
        });
    }

    void OnTimeReturned() override { SetInput(true); }

    void OnRun() {
        // A run that begins at or before the charge hint lets that hint pass by itself. Input
        // stays off until MoveOnShortly has finished.
        if (Step() <= kCharge) {
            HideIfPresent(InCenterObject);
            SetInput(false);
            Start(MoveOnShortly());
        }
        // Undoes what the lose handler did to the machine. Its step counter is not reset here, so
        // the lesson goes on from the step it had reached.
        animator->SetEnabled(true);
        Reestablish();
    }

    Routine MoveOnShortly() {
        // The target is worked out once, before the wait. If the routine starts at 0 and an event
        // moves the counter to 1 meanwhile, the end of the wait sets 1 again and does not skip to
        // 2.
        co_await SetStepInFlight(Step() + 1, kHintPause);
        SetInput(true);
    }
};

// Holds the avatar, shows its way to the core while the player clears it, and then fires the shot itself.
class InfoRotateBeforeHit final : public Tutorial {
public:
    Ref<Body> GlitchRigidbody;
    Ref<Object> GlitchShineIn;
    Ref<Animator> InCenterObjectAnimator;
    Ref<GlitchCoreTrajectory> glitchCoreTrajectory;
    Ref<InterfaceCanvas> interfaceCanvas;
    Ref<CenterForm> centerForm;

    static void Describe(Schema<InfoRotateBeforeHit>& s) {
        using Self = InfoRotateBeforeHit;
        s.Inherit<Tutorial>();
        s.Field("GlitchRigidbody", &Self::GlitchRigidbody).Required();
        s.Field("GlitchShineIn", &Self::GlitchShineIn).Required();
        s.Field("InCenterObjectAnimator", &Self::InCenterObjectAnimator).Required();
        s.Field("glitchCoreTrajectory", &Self::glitchCoreTrajectory).Required();
        s.Field("interfaceCanvas", &Self::interfaceCanvas).Required();
        s.Field("centerForm", &Self::centerForm).Required();
        s.Hook("ButtonStartLoadGlitch", &Self::ButtonStartLoadGlitch);
        s.Hook("StartHitGlitch", &Self::StartHitGlitch);
        s.Hook("RestartForm", &Self::RestartForm);
        s.Hook("EnableInCenterObject", [](Self& self) { self.ShowButton(true); });
        s.Hook("DisableInCenterObject", [](Self& self) { self.ShowButton(false); });
    }

    void ButtonStartLoadGlitch() {
        // The result is ignored on purpose of the flow: the avatar is held and its way shown at
        // whatever step the button is pressed, while the counter moves only from kPress.
        AdvanceFrom({kPress});
        // Without a body the step may still have moved on, but the shine, the fade and the
        // trajectory are left out.
        if (!GlitchRigidbody) return;
        GlitchRigidbody->SetKinematic(true);
        GlitchShineIn->SetActive(true);
        InCenterObjectAnimator->SetBool("InCenterFade", true);
        ShowWayToCore();
    }

    // Undoes the hold set by ButtonStartLoadGlitch before the canvas is told to shoot. The shot is
    // asked for even when there is no body to release.
    void StartHitGlitch() {
        if (GlitchRigidbody) GlitchRigidbody->SetKinematic(false);
        interfaceCanvas->OnInCenter();
    }

    void RestartForm() {
        centerForm->RestartForm();
        SetInput(true);
    }

    void SlowTime() override {
        SetInput(false);
        Tutorial::SlowTime();
    }

private:
    enum { kAwaitButton, kPress };

    void OnEnable() override { AdvanceOn(InCenterRedy::InCenterRedyEvent, kAwaitButton); }
    void OnTimeReturned() override { SetInput(true); }
    void ShowButton(bool shown) { InCenterObjectAnimator->Self().SetActive(shown); }

    // Both ends are read once, at the press. If the manager, the avatar or the core is absent, no
    // way is drawn and the press otherwise takes its course.
    void ShowWayToCore() {
        GameManager* hub = GameManager::Instance;
        if (hub && hub->OriginalGlitch() && hub->GetCoreTransform())
            glitchCoreTrajectory->Show(hub->OriginalGlitch()->Position(),
                                       hub->GetCoreTransform()->Position());
    }
};

// Follows the player twice through shooting and turning the form while the shot gathers.
class InfoRotateBeforeHit2 final : public ResumingTutorial {
public:
    static void Describe(Schema<InfoRotateBeforeHit2>& s) {
        s.Inherit<ResumingTutorial>();
        s.Hook("EnableInCenterObject",
               [](InfoRotateBeforeHit2& self) { ShowIfPresent(self.InCenterObject); });
        s.Hook("DisableInCenterObject",
               [](InfoRotateBeforeHit2& self) { HideIfPresent(self.InCenterObject); });
    }

private:
    // The counter runs through these in order. The ready event leads from 0 to 1, the shot to 2,
    // the turn to 3, then the same three events lead to 6, and one more ready event ends at 7.
    enum { kWait, kShoot, kTurn, kWaitAgain, kShootAgain, kTurnAgain, kWaitLast };

    void OnEnable() override {
        AdvanceOn(InCenterRedy::InCenterRedyEvent, kWait, kWaitAgain, kWaitLast);
        AdvanceOn(InterfaceCanvas::InCenterEvent, kShoot, kShootAgain);
        AdvanceOn(CenterForm::StartRotateSoundEvent, kTurn, kTurnAgain);
        Listen(GameManager::RunEvent, [this] { Reestablish(); });
        for (Event<>* end : {&GameManager::LoseEvent, &GameManager::WinEvent}) {
            Listen(*end, [this] {
                // Time is brought back only if this lesson was holding it. Should both events come
                // in one attempt, the second finds the flag cleared and does not ask again.
                if (Interrupt()) ReturnTime();
            });
        }
    }
};

// Shows the way through the ability menu to the overview of abilities. The menu brings time back.
class AbilitiesPanelTutorial final : public Tutorial {
public:
    struct ChangeRaycastImage {
        Ref<Image> image;
        bool Raycast = false;

        static void Describe(Schema<ChangeRaycastImage>& s) {
            s.Field("image", &ChangeRaycastImage::image).Required();
            s.Field("Raycast", &ChangeRaycastImage::Raycast);
        }
    };

    // Sets of images that are to take touches, or not.
    std::vector<std::vector<ChangeRaycastImage>> ChangeRaycastImagesMasses;

    // Only a slow-down: the ability menu brings time back, and the machine steps by itself.
    static void Describe(Schema<AbilitiesPanelTutorial>& s) {
        // Tutorial's own description is not inherited, so NextButton and ReturnTime are not
        // offered as hooks here.
        s.Field("animator", &AbilitiesPanelTutorial::animator).Required();
        s.Hook("SlowTime", &AbilitiesPanelTutorial::SlowTime);
        s.Field("ChangeRaycastImagesMasses", &AbilitiesPanelTutorial::ChangeRaycastImagesMasses);
        s.Hook("_ChangeRaycastImageMass", &AbilitiesPanelTutorial::_ChangeRaycastImageMass);
    }

    void _ChangeRaycastImageMass(int i) {
        if (!InRange(ChangeRaycastImagesMasses, i)) Log("{} has no set of images {}", Self().Path(), i);
        // Each entry carries its own flag, so one call can open some images to touch and close
        // others. Entries whose image is absent are passed over.
        for (const auto& [image, raycast] : ItemAt(ChangeRaycastImagesMasses, i)) {
            if (image) image->SetTouchTarget(raycast);
        }
    }

private:
    enum { kInMenu = 2, kInOverview };

    void OnEnable() override {
        Listen(BonusePanel::BonusePanelOpenedEvent, [this] { Reach(kInMenu); });
        Listen(AbilitiesPanel::AbilitiesPanelOpenedEvent, [this] { Reach(kInOverview); });
    }

    // The counter never goes back: opening the menu again at 3 gives max(2, 3) = 3, so the
    // overview's hint stays.
    void Reach(int hint) { animator->SetInt(kAnimNum, std::max(hint, animator->GetInt(kAnimNum))); }
};

const Registered<TutorialPart2, InfoRotateBeforeHit, InfoRotateBeforeHit2, AbilitiesPanelTutorial> types;

}  // namespace
}  // namespace game
