// The small companions of tutorials and dialogues, and their texts.

#include "core/localisation/localize_text.h"
#include "form/core.h"
#include "interface/interface_canvas.h"
#include "interface/level/in_center_redy.h"
#include "story/dialogue/dialogue_cues.h"
#include "story/tutorials/tutorial.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;

// Icelandic stands for a language without texts of its own, which has to fall back to English.
// Each language gets a fresh stage.
TEST(TutorialText, SpeaksTheDevicesLanguageOrElseEnglish) {
    const std::pair<const char*, const char*> devices[] = {{"German", "Triff den Kern"},
                                                           {"Icelandic", "Strike the core"}};
    for (const auto& [language, last] : devices) {
        Stage stage;
        // Set before Open, so the language is already in place when the texts look themselves up.
        Device::Get().language = language;
        stage.Open(R"(
children:
  Page:
    Canvas:
    TutorialText: {Tutorial1: A, Tutorial2: B, Tutorial3: C, Tutorial4: D, Tutorial5: E, Tutorial6: F,
                   Tutorial7: G, Tutorial8: H}
    children: {A: {Text: }, B: {Text: }, C: {Text: }, D: {Text: }, E: {Text: }, F: {Text: }, G: {Text: }, H: {Text: }}
)");
        stage.Frames();
        for (const Object* line : stage["Page"].Children())
            EXPECT_THAT(line->Get<Text>()->text, testing::Not(testing::AnyOf("", "ERROR"))) << line->Name();
        EXPECT_EQ(stage.Get<Text>("Page/H").text, last);
    }
}

// One animator serves several listeners: a pair of events switches InCenterRedy on and off, while
// the gate's trigger and a core hit move TutorialStep from 2 to 4. The ball covers 3 units a
// second from x = -3, so it reaches the gate within the wait of one second.
TEST(Hints, FollowTheButtonATriggerAndTheCore) {
    Stage stage(R"(
children:
  InputManager: {InputManager: }
  Hints:
    Animator: {parameters: {TutorialStep: 2, InCenterRedy: false}, states: {Still: {}}}
    TutorialInCenterButtonText: .
    TutorialPart1SetUnscaledAnimatorInCenter: {InCenterAnimator: ., InnercircleAnimator: .}
    disableAnimator:
  Ball: {position: [-3, 0], BoxCollider: , Body: {velocity: [3, 0]}}
  Gate:
    BoxCollider: {trigger: true}
    SlitchCoreTrigger: {InfoRotateBeforeHitAnimator: Hints, inputManager: InputManager}
)");
    const Animator& hints = stage.Get<Animator>("Hints");
    InputManager& input = stage.Get<InputManager>("InputManager");
    stage.Frames();
    input.InputIsActive = true;
    EXPECT_TRUE(hints.unscaled);
    InCenterRedy::InCenterRedyEvent.Raise();
    EXPECT_TRUE(hints.GetBool("InCenterRedy"));
    InterfaceCanvas::InCenterEvent.Raise();
    EXPECT_FALSE(hints.GetBool("InCenterRedy"));

    // A hit at step 2 must not count. Only the ball in the gate moves the step to 3, and the same
    // event then takes it to 4.
    Core::CoreHitedEvent.Raise();
    EXPECT_EQ(hints.GetInt(kTutorialStep), 2);
    stage.Wait(1);
    EXPECT_EQ(hints.GetInt(kTutorialStep), 3);
    EXPECT_FALSE(input.InputIsActive);
    Core::CoreHitedEvent.Raise();
    EXPECT_EQ(hints.GetInt(kTutorialStep), 4);
    stage.Call("Hints/disableAnimator.DisableAnimator");
    EXPECT_FALSE(hints.IsEnabled());
}

// AnimNum starts at 5, which is neither variant, so a 0 has to be written by the script. The first
// showing expects variant 0 and the second variant 1, on the hint and its character alike.
TEST(Hints, LookDifferentTheSecondTimeAndWaitForTheirCharacter) {
    Stage stage(R"(
children:
  Guide: {active: false, Animator: {parameters: {AnimNum: 5}, states: {Still: {}}}}
  Page: {Canvas: , children: {Pad: {Widget: }}}
  Hint:
    Animator: {parameters: {AnimNum: 5}, states: {Still: {}}}
    SetAnimNumAfterFirstPlay: {animator: ., character: Guide, StartZoneTutorial: Page/Pad}
)");
    const std::pair<int, float> showings[] = {{0, -230.2f}, {1, -167.5f}};
    for (const auto& [variant, top] : showings) {
        stage.Frames(3);
        stage["Guide"].SetActive(true);
        stage.Frames(2);
        EXPECT_EQ(stage.Get<Animator>("Hint").GetInt("AnimNum"), variant);
        EXPECT_EQ(stage.Get<Animator>("Guide").GetInt("AnimNum"), variant);
        EXPECT_NEAR(stage.Get<Widget>("Page/Pad").OffsetMax().y, top, 0.01f);
        // Guide goes away before Hint is shown again, so the second showing also begins without
        // its character.
        stage["Guide"].SetActive(false);
        stage["Hint"].Reshow();
    }
}

TEST(Listeners, ClearTheStageForTheTalkAndBringTheMusicUpWithoutSlowingIt) {
    Stage stage(R"(
children:
  Extra: {GlitchDialogue: }
  Body:
    Animator: {parameters: {DialogueInt: 0}, states: {Bow: {length: 0.5, SetDialogueInt: 2, then: Still}, Still: {}}}
  Music:
    AudioSource: {volume: 0}
    DialogueMusic: {Tracks: {AS: ., ActivationVolume: 1, ActivationSpeed: 5}, SlowPich: 0.5, SlowSpeed: 5}
    PublicActivateDialogueMusic: {dialogueMusic: .}
)");
    stage.Frames();
    GuardianEndGlitch::EndDialogueAnimationEvent.Raise();
    stage.Call("Music/PublicActivateDialogueMusic.ActivateDialogueMusic");
    // One second outlasts the Bow state of 0.5 seconds, which carries the change of DialogueInt to
    // 2, and gives the volume time to climb from 0 to at least 0.9.
    stage.Wait(1);
    GuardianEndGlitch::FadeInterfaceEvent.Raise();
    // Read straight after the event, with no frame between, so the move has to happen within the
    // raise itself. The three frames that follow check that nothing brings the object back.
    const Vec3 parked = stage["Extra"].Position();
    stage.Frames(3);
    EXPECT_GT(parked.x, 100);
    EXPECT_EQ(stage["Extra"].Position(), parked);
    EXPECT_EQ(stage.Get<Animator>("Body").GetInt("DialogueInt"), 2);
    EXPECT_GE(stage.Get<AudioSource>("Music").volume, 0.9f);
    EXPECT_EQ(stage.Get<AudioSource>("Music").pitch, 1);
}

TEST(Hints, WaitForTheirGestureAndPassOverWhatTheSceneLacks) {
    Stage stage(R"(
children:
  InputManager: {InputManager: }
  Page: {Canvas: , children: {Key: {Image: }}}
  Form: {RotationObject: 5}
  Hints:
    Animator: {parameters: {EndTwoFingers: false}, states: {Still: {}}}
    InfoTwoFingers: {animator: .}
    InterfaceTutorial: {rotationObject: Form}
    AbilitiesPanelTutorial: {animator: ., ChangeRaycastImagesMasses: [[{image: Page/Key, Raycast: true}]]}
    IntroWireContainreScript: {animator: ., playSound: .}
    PlaySound:
)");
    const Animator& hints = stage.Get<Animator>("Hints");
    // The image is gone before the first frame, so group 0 of the masses points at a destroyed
    // object, and group 1 is not listed at all. Both hooks must pass over that.
    stage["Page/Key"].Destroy();
    stage.Frames();
    for (const char* hook :
         {"AbilitiesPanelTutorial._ChangeRaycastImageMass(0)",
          "AbilitiesPanelTutorial._ChangeRaycastImageMass(1)", "IntroWireContainreScript.SetNextStep",
          "InterfaceTutorial.DisableRotationObject"})
        stage.Call(format("Hints/{}", hook));
    // RotationObject would keep the form turning. After DisableRotationObject this rotation has to
    // hold through all the frames that the gestures below take.
    const Quat stopped = stage["Form"].Rotation();
    // The ability menu gives time back; the overview's lesson has no return of its own, nor steps.
    EXPECT_ANY_THROW(stage.Call("Hints/AbilitiesPanelTutorial.ReturnTime"));
    EXPECT_ANY_THROW(stage.Call("Hints/AbilitiesPanelTutorial.NextButton"));

    // The first finger stays down while the second joins. Alone it moves from 0.5 to 0.6 and ends
    // nothing; the gesture is complete once the second has gone the other way, from 0.5 to 0.3.
    stage.hand.Down(At(0.3, 0.5));
    stage.hand.Move(At(0.3, 0.6), 0.2f);
    EXPECT_FALSE(hints.GetBool("EndTwoFingers"));
    stage.hand.Down(At(0.7, 0.5), Finger::Second);
    stage.hand.Move(At(0.7, 0.3), 0.2f, Finger::Second);
    EXPECT_TRUE(hints.GetBool("EndTwoFingers"));
    EXPECT_EQ(stage["Form"].Rotation(), stopped);
}

// The version in the scene's name picks the texts: 77_OracleRebornV.0.3. leads to the ids
// CoreTitleV.0.3 and CoreV.0.3, without the final dot.
TEST(OracleRebornDescription, TellsOfTheCoreThatItsSceneIsNamedFor) {
    Stage stage;
    stage.Open(R"(
children:
  Page:
    Canvas:
    OracleRebornDescription: {Title: Name, Description: Story}
    children: {Name: {Text: }, Story: {Text: }}
)",
               "77_OracleRebornV.0.3.");
    stage.Frames();
    const auto text = [](std::string_view id) {
        return LocalizeTextAsset::GetTextIn("English", "GlitchPhrases", "OracleReborn", id);
    };
    // A missing text could read ERROR on both sides and compare equal, so its presence is settled
    // first.
    ASSERT_NE(text("CoreV.0.3"), "ERROR");
    EXPECT_EQ(stage.Get<Text>("Page/Name").text, text("CoreTitleV.0.3"));
    EXPECT_THAT(stage.Get<Text>("Page/Story").text, testing::EndsWith("</size>" + text("CoreV.0.3")));
}

TEST(DeathTutorial, ItsInterfaceIsShownAndHiddenByTheAnimation) {
    Stage stage(R"(
children:
  Canvas: {CanvasDeathTutorialInterface: {TutorialInterface: Lesson}, children: {Lesson: {active: false}}}
  Steps:
    Animator: {parameters: {StartZoneTutorialStop: true}, states: {Idle: {StartZoneTutorialStop: }}}
)");
    // StartZoneTutorialStop begins as true, and the Idle state, which carries a behaviour of that
    // name, has to clear it.
    stage.Frames();
    stage.Call("Canvas/CanvasDeathTutorialInterface.SetTutorialInterfaceActive");
    EXPECT_TRUE(stage["Canvas/Lesson"].IsActive());
    stage.Call("Canvas/CanvasDeathTutorialInterface.SetTutorialInterfaceDiactive");
    EXPECT_FALSE(stage["Canvas/Lesson"].IsActive());
    EXPECT_FALSE(stage.Get<Animator>("Steps").GetBool("StartZoneTutorialStop"));
}

}  // namespace
}  // namespace test
