// The small companions of tutorials: each waits for one thing, or offers its hints one switch.

#include "avatar/vureru_events.h"
#include "core/animator_driver.h"
#include "core/localisation/localize_text.h"
#include "core/progress/upgrade_manager.h"
#include "form/core.h"
#include "form/modules/trick_modules.h"
#include "form/rotators.h"
#include "interface/interface_canvas.h"
#include "interface/level/in_center_redy.h"
#include "presentation/if_present.h"
#include "story/tutorials/tutorial.h"

namespace game {
namespace {

// Keeps the in-centre button alive while a hint holds time.
class TutorialPart1SetUnscaledAnimatorInCenter final : public Component {
public:
    Ref<Animator> InCenterAnimator, InnercircleAnimator;

    static void Describe(Schema<TutorialPart1SetUnscaledAnimatorInCenter>& s) {
        using Self = TutorialPart1SetUnscaledAnimatorInCenter;
        s.Field("InCenterAnimator", &Self::InCenterAnimator).Required();
        s.Field("InnercircleAnimator", &Self::InnercircleAnimator).Required();
    }

private:
    // Set once and never taken back here, so both animators stay on real time after the hint has
    // gone.
    void OnFirstFrame() override { InCenterAnimator->unscaled = InnercircleAnimator->unscaled = true; }
};

// For a hint that should show only while the in-centre button can be pressed.
class TutorialInCenterButtonText final : public AnimatorDriver {
    void OnEnable() override {
        // An event raised before this is enabled is missed, so a button that is ready by then
        // leaves the parameter as the animator has it.
        Listen(InCenterRedy::InCenterRedyEvent, [this] { Set("InCenterRedy", true); });
        Listen(InterfaceCanvas::InCenterEvent, [this] { Set("InCenterRedy", false); });
    }
};

// Lets hints stop the form's idle spin.
class InterfaceTutorial final : public Component {
public:
    Ref<RotationObject> rotationObject;

    static void Describe(Schema<InterfaceTutorial>& s) {
        s.Field("rotationObject", &InterfaceTutorial::rotationObject).Required();
        s.Hook("EnableRotationObject", [](InterfaceTutorial& self) { EnableIfPresent(self.rotationObject); });
        s.Hook("DisableRotationObject",
               [](InterfaceTutorial& self) { EnableIfPresent(self.rotationObject, false); });
    }
};

// Explains the player's very first death.
class DeathTutorialInterface final : public Component {
public:
    Ref<Animator> CanvasAnim;

    static void Describe(Schema<DeathTutorialInterface>& s) {
        s.Field("CanvasAnim", &DeathTutorialInterface::CanvasAnim).Required();
        s.Hook("SetAnimbHide", &DeathTutorialInterface::SetAnimbHide);
    }

    // Only sets the parameter; the canvas object stays active, since the hiding is left to the
    // animator.
    void SetAnimbHide(bool hide) { CanvasAnim->SetBool("Hide", hide); }

private:
    static constexpr auto kExplained = UpgradeManager::AdditionalUpgrades::Tutorial_DeathScreen;

    void OnFirstFrame() override { firstPlayed = UpgradeManager::GetAdditionalUpgradeFlag(kExplained); }

    void OnEnable() override {
        Listen(VureruEvents::GlitchDiedEvent, [this] {
            // The first death finds false, leaves true behind and goes on to save the flag and
            // show the canvas. A second death finds true and returns, and so does the first death
            // of a later run, as OnFirstFrame reads the saved flag.
            if (std::exchange(firstPlayed, true)) return;
            UpgradeManager::SetAdditionalUpgradesVector(kExplained, true);
            CanvasAnim->Self().SetActive(true);
        });
    }

    // Despite its name, true means that the explanation has been given already, in this run or an
    // earlier one.
    bool firstPlayed = false;
};

// Lets that explanation put a tutorial's hints aside.
class CanvasDeathTutorialInterface final : public Component {
public:
    Ref<Object> TutorialInterface;

    static void Describe(Schema<CanvasDeathTutorialInterface>& s) {
        using Self = CanvasDeathTutorialInterface;
        s.Field("TutorialInterface", &Self::TutorialInterface).Required();
        // These ids are plain strings apart from the code's own names: whoever calls a hook has to
        // match the spelling, as with Diactive.
        s.Hook("SetTutorialInterfaceActive", [](Self& self) { ShowIfPresent(self.TutorialInterface); });
        s.Hook("SetTutorialInterfaceDiactive", [](Self& self) { HideIfPresent(self.TutorialInterface); });
    }
};

// A lesson of one gesture, after which the player may go on or see it again.
class GestureLesson : public AnimatorDriver {
public:
    Ref<Object> NextButton, ReplayButton;

    static void Describe(Schema<GestureLesson>& s) {
        AnimatorDriver::Describe(s);
        // ReplayButton is not described here because the two lessons below know it by different
        // ids, ReplayButton and ReloadButton; a new lesson has to describe it itself.
        s.Field("NextButton", &GestureLesson::NextButton);
        s.Hook("ActivateNextButton", [](GestureLesson& self) {
            ShowAll({self.NextButton, self.ReplayButton});
        });
    }
};

class InfoTwoFingers final : public GestureLesson {
public:
    static void Describe(Schema<InfoTwoFingers>& s) {
        s.Inherit<GestureLesson>();
        s.Field("ReplayButton", &InfoTwoFingers::ReplayButton);
    }

private:
    void OnEnable() override {
        Listen(InputManager::InputContinuesEvent, [this](const InputManager::InputEventArgs& input) {
            // Nothing here sets the parameter back to false, so one input with several fingers is
            // enough and later ones change nothing.
            if (input.MultiTouch) Set("EndTwoFingers", true);
        });
    }
};

class AnfoSwitcher final : public GestureLesson {
public:
    static void Describe(Schema<AnfoSwitcher>& s) {
        s.Inherit<GestureLesson>();
        s.Field("ReloadButton", &AnfoSwitcher::ReplayButton);
    }

private:
    void OnEnable() override {
        Listen(SwitcherModuleScript::SwitchEvent, [this] { Set("AndSwitcher", true); });
    }
};

// Ends a machine's hints at a hit on the core, and lets it switch itself off.
class disableAnimator final : public AnimatorDriver {
public:
    static void Describe(Schema<disableAnimator>& s) {
        // Not Required, since OnFirstFrame falls back on the Animator of the same object.
        s.Field("animator", &disableAnimator::animator);
        s.Hook("DisableAnimator", [](disableAnimator& self) { self.Freeze(); });
    }

private:
    // The step at which this machine waits for the hit. The count is its own: the level tutorials
    // wait for theirs at 17.
    static constexpr int kHitCore = 3;

    void OnFirstFrame() override {
        if (!animator) animator = Self().Get<Animator>();
    }

    void OnEnable() override {
        Listen(Core::CoreHitedEvent, [this] {
            // Only step 3 moves, to 4, so hits before it do not skip a hint and a second hit finds
            // 4 and does nothing.
            if (GetInt(kTutorialStep) == kHitCore) Set(kTutorialStep, kHitCore + 1);
        });
    }
};

// Rearms the pad's hint as its state is entered.
class StartZoneTutorialStop final : public StateBehaviour {
    // Runs at each entry, so a true left over from an earlier visit does not act on this one.
    void OnEnter(Animator& animator) override { animator.SetBool("StartZoneTutorialStop", false); }
};

// Moves a tutorial one step on when anything enters its trigger.
class SlitchCoreTrigger final : public Component {
public:
    Ref<Animator> InfoRotateBeforeHitAnimator;
    Ref<InputManager> inputManager;

    static void Describe(Schema<SlitchCoreTrigger>& s) {
        s.Field("InfoRotateBeforeHitAnimator", &SlitchCoreTrigger::InfoRotateBeforeHitAnimator).Required();
        s.Field("inputManager", &SlitchCoreTrigger::inputManager).Required();
    }

private:
    void OnTriggerEnter(Collider&) override {
        Animator& hints = *InfoRotateBeforeHitAnimator;
        // Adds one to whatever step the animator stands at, 2 becoming 3, so the trigger holds no
        // step number of its own. Each entry counts, also a repeated one.
        hints.SetInt(kTutorialStep, hints.GetInt(kTutorialStep) + 1);
        // Input goes off with the new hint, and this class does not turn it on again.
        inputManager->SetInputIsActiveFalse();
    }
};

// Fills eight texts once, in the device's language whatever the player has chosen.
class TutorialText final : public Component {
public:
    Ref<Text> Tutorial1, Tutorial2, Tutorial3, Tutorial4, Tutorial5, Tutorial6, Tutorial7, Tutorial8;

    static void Describe(Schema<TutorialText>& s) {
        // The ids of the table serve twice, as field names here and as text keys in OnFirstFrame,
        // so an id cannot be changed for one use alone.
        for (const auto& [id, text] : kTexts) s.Field(id, text);
    }

private:
    static constexpr std::pair<const char*, Ref<Text> TutorialText::*> kTexts[]{
        {"Tutorial1", &TutorialText::Tutorial1}, {"Tutorial2", &TutorialText::Tutorial2},
        {"Tutorial3", &TutorialText::Tutorial3}, {"Tutorial4", &TutorialText::Tutorial4},
        {"Tutorial5", &TutorialText::Tutorial5}, {"Tutorial6", &TutorialText::Tutorial6},
        {"Tutorial7", &TutorialText::Tutorial7}, {"Tutorial8", &TutorialText::Tutorial8}};

    void OnFirstFrame() override {
        for (const auto& [id, member] : kTexts) {
            // No field is Required, so a scene may fill fewer than eight; those left empty are
            // skipped.
            if (Text* text = this->*member)
                text->text =
                    LocalizeTextAsset::GetTextIn(Device::Get().language, "Interface", "Tutorial", id);
        }
    }
};

// GestureLesson is left out because it is only a base; a new component of this file has to be
// added here.
const Registered<TutorialPart1SetUnscaledAnimatorInCenter, TutorialInCenterButtonText, InterfaceTutorial,
                 DeathTutorialInterface, CanvasDeathTutorialInterface, InfoTwoFingers, AnfoSwitcher,
                 disableAnimator, StartZoneTutorialStop, SlitchCoreTrigger, TutorialText>
    types;

}  // namespace
}  // namespace game
