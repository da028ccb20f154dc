// The lesson before the first ring fight. Its steps are the states of a machine, numbered by "TutorialStep";
// their clips stage each step through the panel's hooks.

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/controls.h"
#include "bossfight/ring/core_lives.h"
#include "bossfight/ring/ring_movement.h"
#include "presentation/animators/start_animator_event.h"

namespace game {
namespace {

using Hub = BossFightManager;

constexpr std::string_view kTutorialStep = "TutorialStep";
// The steps that wait for the player to move.
constexpr int kCounterclockwiseStep = 2, kClockwiseStep = 3, kEitherWayStep = 4;

constexpr Vec2 kClockwiseLessonSpot{0.25f, 0.5f}, kCounterclockwiseLessonSpot{0.75f, 0.5f};

// One of the two rotate buttons, which the lesson moves to a spot of its own for a while.
struct RotateButton {
    // A RotateButton is a short-lived view, built anew for each hook that needs one. It owns
    // nothing: the pointers lead to scene objects.
    Object* button;
    Animator* look;
    CheckInteractibleButton* mirror;
    // Refers to the panel's own field, so the anchors saved by Present are still there when a
    // later hook builds another view and calls PutBack.
    std::optional<Anchors>& home;

    // Records wherever the button stands as its home, so it has to run once, before the button is
    // moved. Both anchors get the same spot, which pins the button to a point.
    void Present(Vec2 spot) const {
        home = look->Own<Widget>().GetAnchors();
        look->Own<Widget>().SetAnchors({spot, spot});
        look->Self().SetActive(true);
    }

    // Without an earlier Present there is no home and the anchors are left alone. The home is kept
    // afterwards, so a second call puts the button in the same place.
    void PutBack() const {
        if (home) look->Own<Widget>().SetAnchors(*home);
        mirror->SetEnabled(true);
    }

    // The mirror goes off before the bool is written and stays off until PutBack switches it on
    // again.
    void FadeOut() const {
        mirror->SetEnabled(false);
        look->SetBool("Visible", false);
    }

    void Activate() const {
        button->SetActive(true);
        look->SetBool("Active", false);
    }
};

// The step lives in the machine, not in this class. A clip calls hooks that set the scene, then
// the player's move or the next button raises the step, and the machine goes on to the state that
// belongs to it.
class BF_TutorialPanel final : public AnimatorDriver {
public:
    // These references are registered as required, in Describe or one of its three helpers, and
    // most hooks use them without a check. A new one needs its own entry there.
    Ref<Object> ClockwiseButton, CounterclockwiseButton;
    Ref<Animator> Animator_Clockwise_Fight_interface, Animator_Counterclockwise_Fight_interface;
    Ref<CheckInteractibleButton> ClockwiseCheckInteractibleButton, CounterclockwiseCheckInteractibleButton;
    Ref<Object> InCenterObject, GlitchManagerRotator, GlitchManagerInterface, NextButton, CoreLifis;
    Ref<Animator> InCenterAnimator, GuardTutorialAttackContainer, GuardManagerAnimator, BackgroundAnimator;
    Ref<Animator> OracleAnimator, GlowLifesAnimation;
    Ref<BF_GlitchManager> bf_GlitchManager;
    Ref<BF_CoreLifis> bf_CoreLifis;

    // The strings are the names by which scene data and clips reach these members. Odd spellings
    // among them are part of that link, so renaming one here means renaming it there too.
    static void Describe(Schema<BF_TutorialPanel>& s) {
        AnimatorDriver::Describe(s);
        s.Field("NextButton", &Panel::NextButton).Required();
        s.Hook("ActivateNextButton", [](Panel& p) { p.NextButton->SetActive(true); });
        // Goes on from whatever step is current, without the test that Stepped makes. The button
        // is therefore shown by a hook of its own, at the moment a clip chooses.
        s.Hook("NextButtonPressed", &Panel::Advance);
        DescribeMoving(s);
        DescribeShooting(s);
        DescribeGuardian(s);
    }

private:
    using Panel = BF_TutorialPanel;

    static void DescribeMoving(Schema<Panel>& s) {
        s.Field("ClockwiseButton", &Panel::ClockwiseButton).Required();
        s.Field("CounterclockwiseButton", &Panel::CounterclockwiseButton).Required();
        s.Field("Animator_Clockwise_Fight_interface", &Panel::Animator_Clockwise_Fight_interface).Required();
        s.Field("ClockwiseCheckInteractibleButton", &Panel::ClockwiseCheckInteractibleButton).Required();
        s.Field("Animator_Counterclockwise_Fight_interface",
                &Panel::Animator_Counterclockwise_Fight_interface)
            .Required();
        s.Field("CounterclockwiseCheckInteractibleButton", &Panel::CounterclockwiseCheckInteractibleButton)
            .Required();
        s.Field("GlitchManagerRotator", &Panel::GlitchManagerRotator).Required();
        s.Field("GlitchManagerInterface", &Panel::GlitchManagerInterface).Required();
        s.Field("bf_GlitchManager", &Panel::bf_GlitchManager).Required();

        s.Hook("ActiveGlitchManagerRotatorAndInterface", [](Panel& p) {
            ShowAll({p.GlitchManagerRotator, p.GlitchManagerInterface});
        });
        s.Hook("RotrateToStart", [](Panel& p) { p.bf_GlitchManager->RotateToZero(); });
        // Both buttons are moved together, each saving its own home. ShowAnimRotateButtons is the
        // counterpart that takes them back.
        s.Hook("ActivateRotateButtons", [](Panel& p) {
            p.Clockwise().Present(kClockwiseLessonSpot);
            p.Counterclockwise().Present(kCounterclockwiseLessonSpot);
        });
        s.Hook("ShowAnimRotateButtons", [](Panel& p) {
            p.Clockwise().PutBack();
            p.Counterclockwise().PutBack();
        });
        s.Hook("HideAnimRotateButtons", [](Panel& p) {
            p.Clockwise().FadeOut();
            p.Counterclockwise().FadeOut();
        });
        s.Hook("ActiveClockwiseButton", [](Panel& p) { p.Clockwise().Activate(); });
        // Switches off the button object alone; the animator and the saved anchors are not
        // touched.
        s.Hook("DeactiveClockwiseButton", [](Panel& p) { HideIfPresent(p.ClockwiseButton); });
        s.Hook("ActiveCounterclockwiseButton", [](Panel& p) { p.Counterclockwise().Activate(); });
        s.Hook("DeactiveCounterclockwiseButton", [](Panel& p) { HideIfPresent(p.CounterclockwiseButton); });
    }

    static void DescribeShooting(Schema<Panel>& s) {
        s.Field("InCenterObject", &Panel::InCenterObject).Required();
        s.Field("InCenterAnimator", &Panel::InCenterAnimator).Required();
        s.Field("CoreLifis", &Panel::CoreLifis).Required();
        s.Field("bf_CoreLifis", &Panel::bf_CoreLifis).Required();
        s.Field("GlowLifesAnimation", &Panel::GlowLifesAnimation).Required();

        s.Hook("ActiveInCenterObject", [](Panel& p) { p.InCenterObject->SetActive(true); });
        // Raises the same event that the ring avatar's RequestShot listens to, so the lesson's
        // shot passes the usual checks and counts towards the next zoom.
        s.Hook("StartHit", [](Panel& p) {
            Hub::GlitchStartHitEvent.Raise();
            p.InCenterAnimator->SetBool("Pressed", true);
        });
        s.Hook("ActivateCoreLifis", [](Panel& p) { p.CoreLifis->SetActive(true); });
        // The glow begins by switching its object on but ends through the bool "End", which leaves
        // the way out to its own machine. The guard's attack container below is handled likewise.
        s.Hook("ActiveGlowLifesAnimation", [](Panel& p) { p.GlowLifesAnimation->Self().SetActive(true); });
        s.Hook("DeactiveGlowLifesAnimation", [](Panel& p) { p.GlowLifesAnimation->SetBool("End", true); });
        s.Hook("EndEvents", [](Panel& p) { p.bf_CoreLifis->FinalTutorialEvents(); });
    }

    static void DescribeGuardian(Schema<Panel>& s) {
        s.Field("GuardTutorialAttackContainer", &Panel::GuardTutorialAttackContainer).Required();
        s.Field("GuardManagerAnimator", &Panel::GuardManagerAnimator).Required();
        s.Field("BackgroundAnimator", &Panel::BackgroundAnimator).Required();
        s.Field("OracleAnimator", &Panel::OracleAnimator).Required();

        // These two hooks are bound straight to events: a call from a clip raises the event, with
        // no code of the panel in between.
        s.Hook("StartAttackEvent", Hub::GuardStartAttackEvent);
        s.Hook("EndAttackEvent", Hub::GuardEndAttackEvent);
        // Unlike the two hooks above, this one hands on a number with the event.
        RelayNumber(s, "StartPhaseEvent", Hub::StartPhaseEvent);
        s.Hook("ActiveGuardTutorialAttackContainer",
               [](Panel& p) { p.GuardTutorialAttackContainer->Self().SetActive(true); });
        s.Hook("DeactiveGuardTutorialAttackContainer",
               [](Panel& p) { p.GuardTutorialAttackContainer->SetBool("End", true); });
        s.Hook("EnableOracleTutorialZoom", [](Panel& p) { p.OracleAnimator->SetBool("TutorialZoom", true); });
        s.Hook("DisableOracleTutorialZoom",
               [](Panel& p) { p.OracleAnimator->SetBool("TutorialZoom", false); });
        // Two machines change in one hook, so the guard's ending and the background's scale start
        // together.
        s.Hook("SetEndGuardManagerAnimator", [](Panel& p) {
            p.GuardManagerAnimator->SetBool("End", true);
            p.BackgroundAnimator->SetBool("TutorialScale", true);
        });
    }

    void OnEnable() override {
        // Listens for moves that are reported as events, so the lesson goes on by what happened
        // and not by which button was touched.
        Listen(Hub::ClockwiseEvent, [this] { Stepped(kClockwiseStep); });
        Listen(Hub::CounterclockwiseEvent, [this] { Stepped(kCounterclockwiseStep); });
    }

    // A move counts if the current step asks for that direction or for either. At step 2 a
    // clockwise move does nothing and a counterclockwise one leads to step 3; there a clockwise
    // move leads to step 4, and then either leads to 5. At other steps moves are ignored.
    void Stepped(int stepThatAsksForIt) {
        if (GetInt(kTutorialStep) == stepThatAsksForIt || GetInt(kTutorialStep) == kEitherWayStep) Advance();
    }

    // Reads the number back from the machine before adding one, so there is no second copy that
    // could differ from it.
    void Advance() { Set(kTutorialStep, GetInt(kTutorialStep) + 1); }

    // The last member binds to the panel's field by reference. The order here must match the
    // members of RotateButton.
    RotateButton Clockwise() {
        return {ClockwiseButton, Animator_Clockwise_Fight_interface, ClockwiseCheckInteractibleButton,
                RTAnchordsClockwise};
    }
    RotateButton Counterclockwise() {
        return {CounterclockwiseButton, Animator_Counterclockwise_Fight_interface,
                CounterclockwiseCheckInteractibleButton, RTAnchordsCounterclockwise};
    }

    // Where each button stood before the lesson moved it.
    std::optional<Anchors> RTAnchordsClockwise, RTAnchordsCounterclockwise;
};

// Listens from its own OnEnable, so it has to sit on an object that is already active when the
// event comes. The panel can then start out switched off.
class BFTutorial final : public Component {
public:
    Ref<Object> TutorialPanel;

    static void Describe(Schema<BFTutorial>& s) {
        s.Field("TutorialPanel", &BFTutorial::TutorialPanel).Required();
    }

private:
    void OnEnable() override {
        Listen(Hub::StartTutorialEvent, [this] { TutorialPanel->SetActive(true); });
    }
};

// A pointing hand, shown and hidden by the states that announce its two texts.
class BFHandInterfaace final : public AnimatorDriver {
public:
    std::string StringEventShow, StringEventHide;

    static void Describe(Schema<BFHandInterfaace>& s) {
        AnimatorDriver::Describe(s);
        s.Field("StringEventShow", &BFHandInterfaace::StringEventShow);
        s.Field("StringEventHide", &BFHandInterfaace::StringEventHide);
    }

private:
    void OnEnable() override {
        // Hears every text that is announced and ignores those that match neither of its own.
        Listen(StartAnimatorEvent::AnimatorEvent, [this](const std::string& text) {
            // Hiding is tested first and showing second, without an else. If both fields hold the
            // same text, the hand ends up shown.
            if (text == StringEventHide) Set("Show", false);
            if (text == StringEventShow) Set("Show", true);
        });
    }
};

const Registered<BF_TutorialPanel, BFTutorial, BFHandInterfaace> types;

}  // namespace
}  // namespace game
