// The pieces that scenes may add to a dialogue or a lesson.

#include "interface/level_stage.h"
#include "story/dialogue/dialogue_interface.h"
#include "story/tutorials/tutorial.h"

namespace test {
namespace {

// GuardianSayEvent brings up the hidden object, the chatter's flag, the sway and the main glow.
// ActivateGuardianEvent undoes the last three and later lights the second glow, which
// GlitchSayEvent puts out.
TEST(Listeners, FollowTheSpeakerAndTheAwakening) {
    Stage stage(R"(
        children:
          Hidden: {active: false, GuardSaySelfActivate: {}}
          Chatter: {GkitchGuardSayAnimatorSwitcher: ., Animator: {parameters: {Disable: false}, states: {Still: {}}}}
          Sway: {GuardsayActivAnimator: ., Animator: {enabled: false, states: {Still: {}}}}
          Glows:
            AdditionaliGlow: {MainGlow: Main, SecondaryGlow: Second}
            children: {Main: {active: false, Sprite: {}}, Second: {active: false, Sprite: {}}})");
    stage.Frames();
    DialogueInterface::GuardianSayEvent.Raise();
    stage.Wait(1.5f);
    // The object starts inactive, so its listener has to hear the event before it is ever active.
    EXPECT_TRUE(stage["Hidden"].IsActive());
    EXPECT_TRUE(stage.Get<Animator>("Chatter").GetBool("Disable"));
    EXPECT_TRUE(stage.Get<Animator>("Sway").IsEnabled());
    EXPECT_TRUE(stage["Glows/Main"].IsActive());

    DialogueInterface::ActivateGuardianEvent.Raise();
    // This wait ends in the gap where the main glow is out and the second not yet lit; 1.5 seconds
    // more and the second is on. A longer wait here could miss the gap.
    stage.Wait(1.9f);
    EXPECT_FALSE(stage.Get<Animator>("Chatter").GetBool("Disable"));
    EXPECT_FALSE(stage.Get<Animator>("Sway").IsEnabled());
    EXPECT_FALSE(stage["Glows/Main"].IsActive() || stage["Glows/Second"].IsActive());
    stage.Wait(1.5f);
    EXPECT_TRUE(stage["Glows/Second"].IsActive());

    DialogueInterface::GlitchSayEvent.Raise();
    stage.Wait(1.5f);
    EXPECT_FALSE(stage["Glows/Second"].IsActive());
}

TEST(Listeners, AncientTextLastsForItsPhrase) {
    Stage stage("children: {Old: {base: story/ancient_text, vars: {phrase: 1}}}");
    for (int phrase = 0; phrase < 3; ++phrase) {
        // Phrases count from zero. Start and end are raised back to back, yet the writing of
        // phrase 1 still stands a second later and is gone by the check of phrase 2.
        DialogueInterface::StartPhrase.Raise(phrase);
        DialogueInterface::EndPhrase.Raise(phrase);
        stage.Wait(1);
        EXPECT_EQ(stage["Old/Writing"].IsActive(), phrase == 1) << phrase;
    }
}

TEST(InfoRotateBeforeHit, HoldsTheAvatarAndThenFiresTheShotItself) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, R"(
children:
  Lesson:
    Animator: {parameters: {TutorialStep: 0}, states: {Still: {}}}
    InfoRotateBeforeHit:
      {animator: ., GlitchRigidbody: /Vureru, GlitchShineIn: /Vureru/Charge, glitchCoreTrajectory: /HintLine,
       InCenterObjectAnimator: /Interface/Thumb/InCenter/InCenterButton, interfaceCanvas: /Interface,
       centerForm: /Shaker/Form})");
    stage.Launch();
    stage.Call("Lesson/InfoRotateBeforeHit.ButtonStartLoadGlitch");
    // Taken in flight, right after the press: an avatar that is not held would be elsewhere a
    // second later.
    const Vec3 held = stage["Vureru"].Position();
    stage.Wait(1);
    EXPECT_EQ(stage.Get<Animator>("Lesson").GetInt(kTutorialStep), 2);
    EXPECT_EQ(stage["Vureru"].Position(), held);
    // The hand does nothing from here on, so this call alone must send off the shot that wins.
    stage.Call("Lesson/InfoRotateBeforeHit.StartHitGlitch");
    EXPECT_TRUE(stage.WaitUntil([] { return LevelStage::Hub().GameState == State::Win; }));
}

TEST(InfoAbilityCombination, FadesItsButtonInOnceTimeCrawls) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, R"(
children:
  Shadow: {active: false, Sprite: {color: black 0.5}}
  Page: {Canvas: {}, children: {Way: {active: false, Image: {}, children: {Word: {Text: {}}}}}}
  Demo:
    InfoAbilityCombination:
      {IC: /Interface, GM: /Hub, NextModuleButton: /Page/Way, NextModuleButtonImage: /Page/Way,
       NextModuleButtonText: /Page/Way/Word, Shadow: /Shadow}
set:
  Shaker/Form: {layout: {item: modules/indestructible, ring: {count: 22, radius: 2}}})");
    stage.Launch();
    stage.Call("Demo/InfoAbilityCombination.InCenter");
    ASSERT_TRUE(stage.WaitUntil([&] { return stage["Page/Way"].IsActive(); }));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.003f);
    // The step shrinks by the same factor as the scale, from 0.033.
    EXPECT_FLOAT_EQ(Time::Step(), 0.003f * 0.033f);
    // Read as soon as the button appears, while its fade has barely begun.
    EXPECT_LT(stage.Get<Image>("Page/Way").color.a, 0.2f);
    // At this scale a second of waiting is three thousandths of a second in the game, so the fade
    // has to run on unscaled time to be done by now.
    stage.Wait(1);
    EXPECT_EQ(stage.Get<Text>("Page/Way/Word").color.a, 1);
    // The words land on full opacity; the shadow stays where the fade left it, just short of its own.
    const float shadow = stage.Get<Sprite>("Shadow").color.a;
    EXPECT_GE(shadow, 0.45f);
    EXPECT_LT(shadow, 0.5f);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(Preferences::GetInt(Keys::kPoints, -1), 0);
}

}  // namespace
}  // namespace test
