/*
 * Plays the tutorial scenes the way a player would and checks how they answer. Taps, swipes and
 * hooks go in; the lesson's step, the opacity of its hints, the time scale and the raised events
 * are read back. School carries the shared moves, and its polling helpers run frames until a
 * condition holds or the time given is used up, so a check that expects false plays that whole
 * time. Tallies are set up before the scene they listen to is loaded.
 */
#include "core/progress/upgrade_manager.h"
#include "interface/level_stage.h"
#include "story/tutorials/glitch_tutorial.h"
#include "story/tutorials/tutorial.h"
#include "support/scene_requests.h"

namespace test {
namespace {

class School : public LevelStage {
public:
    // Over a shell that nothing can break.
    void OpenWith(std::string_view tutorial, const std::string& scene) {
        LoadSave::ContinueAt(Scenes::IndexOf(scene));
        // Format turns doubled braces into single ones and puts the tutorial's name in the lone
        // pair, so "electric" gives {Tutorial: tutorial/electric}. That child's name is why the
        // helpers look under Tutorial/.
        OpenLevel(scene, format(R"(
children: {{Tutorial: tutorial/{}}}
set:
  Shaker/Form: {{layout: {{item: modules/indestructible, ring: {{count: 22, radius: 2}}}}}})",
                                tutorial));
    }

    int Step() const { return Get<Animator>("Tutorial/Lesson").GetInt(kTutorialStep); }
    bool Reaches(int step, float seconds = 15) {
        return WaitUntil([&] { return Step() == step; }, seconds);
    }
    // The seconds count frames played, not scaled game time, so this wait runs on while the scale
    // is 0. The comparison is exact: a scale still on its way does not count.
    bool TimeBecomes(float scale, float seconds = 2) {
        return WaitUntil([&] { return Time::Scale() == scale; }, seconds);
    }
    bool Hints(std::string_view path) {
        return WaitUntil([&] { return Get<Widget>(format("Tutorial/{}", path)).opacity == 1; }, 1);
    }
    void Turn() { hand.Swipe(At(0.2f, 0.3f), At(0.8f, 0.3f), 0.3f); }

    void StartPractice() {
        Load("6_Tutorial_Launch");
        Wait(1);
        Tap("Next");
        Wait(1);
        hand.Swipe(At(0.5f, 0.15f), At(0.55f, 0.3f), 0.2f);
    }

    // Leaves the lesson in its hold, with time at 0, where the tests that use it begin. A failed
    // ASSERT_TRUE ends only this helper, not the test that called it.
    void FreezeAStrike() {
        OpenWith("turn", "12_OracleV.0.2.");
        Launch();
        Wait(1);
        Tap("InCenterButton");
        ASSERT_TRUE(TimeBecomes(0));
    }
};

TEST(Intro, AWireLetGoTooSoonSlidesBackAndOneDraggedHomeConnects) {
    Stage stage;
    stage.Load("4_Intro");
    const auto plug = [&] { return stage["Wire/Plug"].Position().x; };
    const float rest = plug();
    stage.hand.Swipe(At(0.1f, 0.5f), At(0.9f, 0.5f), 0.3f);  // before it has appeared
    stage.Wait(1);
    stage.hand.Swipe(At(0.9f, 0.5f), At(0.1f, 0.5f), 0.3f);
    EXPECT_FLOAT_EQ(plug(), rest);

    stage.hand.Swipe(At(0.2f, 0.5f), At(0.5f, 0.5f), 0.3f);
    EXPECT_GT(plug(), rest + 1);
    // Waiting for a scene that does not come plays ten full seconds, and the plug slides back
    // during them, so its position is compared with rest only after this line.
    EXPECT_EQ(NextSceneAskedFor(stage), "");
    EXPECT_FLOAT_EQ(plug(), rest);

    stage.hand.Swipe(At(0.2f, 0.5f), At(0.8f, 0.5f), 0.3f);
    EXPECT_EQ(NextSceneAskedFor(stage), "5_Prologue_Angel");
}

TEST(Practice, KeepsTheCoreOutOfReachUntilTheAbilityHasBeenTaken) {
    School stage;
    const Tally wins(GlitchTutorial::HitCoreEvent), broken(GlitchTutorial::HitRegularEvent);
    stage.StartPractice();
    EXPECT_EQ(stage.Step(), 5);
    // Two minutes without a touch: the lesson goes on by itself from step 5 to step 9, and regular
    // hits pass twenty while the core is not hit once.
    stage.Wait(120);
    EXPECT_EQ(stage.Step(), 9);
    EXPECT_GT(broken.count, 20);
    EXPECT_EQ(wins.count, 0);

    stage.Tap("OpenAbilities");
    ASSERT_TRUE(stage.TimeBecomes(0));
    stage.Tap("Abilities/Electric");
    ASSERT_TRUE(stage.TimeBecomes(1));
    EXPECT_TRUE(stage["Core"].Get<Collider>()->IsEnabled());
    stage.Wait(1);
    EXPECT_EQ(stage.Get<Text>("Page/Abilities/Charge/Points").text, "0");
}

TEST(Practice, SurvivesHavingNothingToSteerAtAndHooksOutOfTurn) {
    School stage;
    stage.Load("6_Tutorial_Launch");
    stage.Call("Tutorial/Lesson/TutorialManager.FlyToCenter");
    // The text holds no number and the argument below is negative; the hook has to end at 0 all
    // the same.
    stage.Get<Text>("Page/Abilities/Charge/Points").text = "plenty";
    stage.Call("Tutorial/Lesson/TutorialManager.ElectricButtonPressed(-5)");
    EXPECT_EQ(stage.Get<Text>("Page/Abilities/Charge/Points").text, "0");

    stage.StartPractice();
    // With these three gone there is nothing to steer at, so the velocity must stay exactly the
    // same for 0.2 seconds, and 5 seconds later the avatar must still be within 6 units of the
    // origin.
    for (const char* part : {"Edges", "Shaker", "Core"}) stage[part].SetActive(false);
    const Vec3 velocity = stage.Get<Body>("Vureru").Velocity();
    stage.Wait(0.2f);
    EXPECT_EQ(stage.Get<Body>("Vureru").Velocity(), velocity);
    stage.Wait(5);
    EXPECT_LT(Length(stage["Vureru"].Position()), 6);
}

// The same walk is made twice on one stage. The second visit must add no reports, so each name is
// found once, not twice.
TEST(FirstCore, ReportsEachStepOfTheFunnelOncePerPlayer) {
    School stage;
    for (int visit = 0; visit < 2; ++visit) {
        stage.Load("7_Tutorial_Oracle");
        stage.Wait(1);
        stage.Tap("Hints/Next");
        const Quat before = stage["Shaker/Form"].Rotation();
        stage.Turn();
        EXPECT_GT(Angle(before, stage["Shaker/Form"].Rotation()), 10);
        stage.Wait(0.5f);
        stage.Tap("Continue");
        stage.Wait(0.5f);
        stage.Launch();
        stage.Tap("InCenterButton");
        stage.Frames(2);
    }
    for (const char* step :
         {"10_TurnScreenSwipe", "11_TurnScreenNext", "12_LaunchScreenSwipe", "13_TutorialBattleAttack"})
        EXPECT_EQ(Analytics::Get().Recorded(format("Tutorial_Step_{}", step)).size(), 1u) << step;
}

// The fade is read from the alpha of the colours, not from a widget's opacity. It ends a little
// short of either limit: above 0 but at most 0.01 while the finger is down, and from 0.99 to just
// under 1 after release.
TEST(FirstCore, ItsSwipeHintFadesByItsOpacityAndStopsShortBothWays) {
    School stage;
    stage.Load("7_Tutorial_Oracle");
    stage.Wait(1);
    stage.Tap("Hints/Next");
    stage.Wait(3);
    const Image& dial = stage.Get<Image>("Tutorial/Hints/Dial/Path");
    const Text& words = stage.Get<Text>("Tutorial/Hints/Turn/Words");
    stage.hand.Down(At(0.2f, 0.3f));
    stage.Wait(1);
    for (const float alpha : {dial.color.a, words.color.a}) {
        EXPECT_GT(alpha, 0);
        EXPECT_LE(alpha, 0.01f);
    }
    stage.hand.Up();
    stage.Wait(3);
    for (const float alpha : {dial.color.a, words.color.a}) {
        EXPECT_GE(alpha, 0.99f);
        EXPECT_LT(alpha, 1);
    }
}

TEST(FirstCore, ItsHintGivesWayToANoticeOnTheSamePlateAndComesBack) {
    School stage;
    stage.Load("7_Tutorial_Oracle");
    ASSERT_TRUE(stage.Hints("Hints/Real"));
    Object& notice = stage["Interface/FirstCoreHit"];
    notice.SetActive(true);
    stage.Wait(0.5f);
    EXPECT_EQ(stage.Get<Widget>("Tutorial/Hints/Real").opacity, 0);
    EXPECT_EQ(stage.Get<Image>("Interface/FirstCoreHit/Card").color,
              stage.Get<Image>("Tutorial/Hints/Real").color);
    stage.Wait(5);
    EXPECT_FALSE(notice.IsActive());
    EXPECT_TRUE(stage.Hints("Hints/Real"));
}

TEST(Lessons, TheirHintsGiveWayToThePauseMenuAndComeBack) {
    School stage;
    LoadSave::ContinueAt(Scenes::IndexOf("12_OracleV.0.2."));
    stage.Load("12_OracleV.0.2.");
    ASSERT_TRUE(stage.Hints("Hints/Gaps"));
    stage.Tap("Pause");
    stage.Wait(0.5f);
    EXPECT_EQ(stage.Get<Widget>("Tutorial/Hints/Gaps").opacity, 0);
    stage.Tap("Resume");
    EXPECT_TRUE(stage.Hints("Hints/Gaps"));
}

// A turn starts time again within 3 seconds. Without one the first wait must run out, and the
// second, of up to 6 more seconds, must see the hold end by itself.
TEST(TurnTutorial, HoldsAStrikeUntilTheFormIsTurnedButNotForEver) {
    for (const bool turns : {true, false}) {
        School stage;
        stage.FreezeAStrike();
        EXPECT_TRUE(stage.Hints("Hints/Turn"));
        if (turns) stage.Turn();
        EXPECT_EQ(stage.TimeBecomes(1, 3), turns);
        EXPECT_TRUE(stage.TimeBecomes(1, 6));
    }
}

TEST(TurnTutorial, LeavesTimeAloneBehindThePauseMenu) {
    School stage;
    stage.FreezeAStrike();
    stage.Tap("Pause");
    // Twelve seconds is longer than the hold lasts in the test above, so it would have ended by
    // now without the menu. Its end has to wait for Resume.
    EXPECT_FALSE(stage.TimeBecomes(1, 12));
    stage.Tap("Resume");
    EXPECT_TRUE(stage.TimeBecomes(1, 9));
}

TEST(TurnTutorial, ExplainsOnlyTheFirstDeathAndGoesOnAfterOneInItsHold) {
    School stage;
    stage.FreezeAStrike();
    // Dying in the hold must release time as well as show the card. Ten seconds into the next
    // launch time still runs, and the second death brings no card.
    stage.Die();
    EXPECT_TRUE(stage["Tutorial/FirstDeath/Card"].IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    stage.Wait(8);
    stage.Launch();
    stage.Wait(10);
    EXPECT_EQ(Time::Scale(), 1);
    stage.Die();
    EXPECT_FALSE(stage["Tutorial/FirstDeath/Card"].IsActive());
}

TEST(ElectricTutorial, LeadsThroughTheMenuWhateverComesBetween) {
    School stage;
    stage.OpenWith("electric", "14_OracleV.0.3.");
    stage.Launch();
    ASSERT_TRUE(stage.Reaches(1));
    ASSERT_TRUE(stage.TimeBecomes(0));
    // Dying at step 1 sends the lesson back to step 0 and gives time back; the next launch then
    // has to stop it again.
    stage.Die();
    EXPECT_EQ(stage.Step(), 0);
    EXPECT_EQ(Time::Scale(), 1);

    stage.Launch();
    ASSERT_TRUE(stage.Reaches(1));
    ASSERT_TRUE(stage.TimeBecomes(0));
    stage.OpenMenu();
    // Closing the menu without a choice does not end the lesson: time runs, and the hint to open
    // it returns.
    stage.Tap("CloseAbilities");
    EXPECT_TRUE(stage.TimeBecomes(1));
    EXPECT_TRUE(stage.Hints("Hints/Open"));

    stage.OpenMenu();
    EXPECT_TRUE(stage.Hints("Hints/Pick"));
    stage.Tap("Wheel/Electric");
    EXPECT_TRUE(stage.Hints("Hints/Arcs"));
    EXPECT_TRUE(stage.TimeBecomes(1));
}

TEST(DarkModulesTutorial, KeepsItsPlaceThroughADeath) {
    School stage;
    stage.OpenWith("dark_modules", "16_OracleV.0.4.");
    stage.Launch();
    ASSERT_TRUE(stage.Reaches(1, 3));
    stage.Die();
    stage.Launch();
    // The electric lesson goes back to step 0 on a death; this one has to carry on after the
    // relaunch.
    EXPECT_TRUE(stage.Hints("Hints/Charge"));
    stage.Wait(8.5f);
    stage.OpenMenu();
    stage.Tap("Wheel/Electric");
    EXPECT_TRUE(stage.Hints("Hints/Strike"));
}

TEST(OverviewTutorial, LeadsToTheOverviewOnce) {
    School stage;
    stage.OpenWith("overview", "21_OracleV.0.6.");
    stage.Launch();
    EXPECT_TRUE(stage.Hints("Lesson/Open"));
    stage.OpenMenu();
    EXPECT_TRUE(stage.Hints("Lesson/Read"));
    stage.Tap("OpenOverview");
    stage.Wait(0.6f);
    EXPECT_EQ(stage.Get<Widget>("Tutorial/Lesson/Read").opacity, 0);

    // The same scene again on the same stage: the lesson stays hidden, so what it remembers
    // outlasts the scene.
    stage.OpenWith("overview", "21_OracleV.0.6.");
    stage.Launch();
    EXPECT_FALSE(stage["Tutorial/Lesson"].IsActive());
}

TEST(SuperStrikeTutorial, GrantsTheStrikeFillsTheMeterAndWaitsForAFullHold) {
    School stage;
    stage.Load("25_Tutorial_SuperHit");
    EXPECT_TRUE(UpgradeManager::GetUpgradeFlag(Upgrades::SuperHit));
    stage.Wait(2);
    stage.Tap("Skip");
    stage.Wait(1.5f);
    stage.Launch();
    for (int tap = 0; tap < 3; ++tap) {
        stage.Tap("InCenterButton");
        stage.Wait(4.5f);
    }
    EXPECT_TRUE(stage.Hints("Hints/Hold"));
    stage.hand.Press(Key::Space, 1);
    EXPECT_TRUE(stage.Avatar().Berserk);
    EXPECT_TRUE(stage.Hints("Hints/Berserk"));
}

TEST(Demonstrations, FireTheirAbilityAndEndInACrawlEvenOnASlowDevice) {
    struct Showing {
        const char* scene;
        Event<>& ability;
        const char* achievement;
    };
    const Showing showings[] = {
        {"13_Demo_Electric", InterfaceCanvas::ElectricBonuseEvent, "Electron"},
        {"33_Demo_Clone", InterfaceCanvas::CloneGlitchBonuseEvent, "Army of clones"},
        {"54_Demo_Information", InterfaceCanvas::InformationBonuseEvent, "Data compression"},
        {"73_Demo_Fire", InterfaceCanvas::FireBonuseEvent, "Go through"},
        {"93_Demo_Super", InterfaceCanvas::SuperBonuseEvent, "Annihilation"},
        {"102_Demo_Crazy", InterfaceCanvas::CrazyBonuseEvent, "Speed of light"},
    };
    for (const auto& [scene, ability, achievement] : showings) {
        for (const int rate : {60, 30, 20}) {
            SCOPED_TRACE(format("{} at {}", scene, rate));
            School stage;
            const Tally fired(ability);
            stage.Load(scene);
            // Wait would use the stage's fixed frame length, so the frames are played by hand: 13
            // seconds are 780 frames at 60 a second, but 260 longer ones at 20. The ability must
            // fire exactly once at each rate.
            for (int frame = 0; frame < 13 * rate; ++frame)
                stage.engine.Frame(1.0f / static_cast<float>(rate));
            EXPECT_EQ(fired.count, 1);
            EXPECT_FLOAT_EQ(Time::Scale(), 0.003f);
            EXPECT_TRUE(GameServices::Get().IsUnlocked(achievement));
            EXPECT_FALSE(UpgradeManager::GetAdditionalUpgradeFlag(
                UpgradeManager::AdditionalUpgrades::Tutorial_DeathScreen))
                << "the player's one hint about touching the core is not spent on a showing";
            stage.Tap("Page/Next");
            EXPECT_EQ(NextSceneAskedFor(stage), Scenes::NameOf(Scenes::IndexOf(scene) + 1));
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
}

TEST(Practice, OnceFreeTheAvatarIsLostOffTheFieldAndCanBeLaunchedAgain) {
    School stage;
    const Tally deaths(GlitchTutorial::GlitchDiedEvent);
    stage.Load("6_Tutorial_Launch");
    stage.StartPractice();
    stage.Call("Tutorial/Lesson/TutorialManager.EndTutorial");
    // At x = 50 the avatar is off the field and must die within 1.5 seconds. The tally would also
    // show a death raised twice.
    stage["Vureru"].SetPosition({50, 0, 0});
    stage.Wait(1.5f);
    EXPECT_EQ(deaths.count, 1);

    stage.hand.Swipe(At(0.5, 0.15), At(0.6, 0.3), 0.3f);
    stage.Frames(2);
    EXPECT_NEAR(Length(stage.Get<Body>("Vureru").Velocity()), GlitchTutorial::kSpeed, 0.1f);
    EXPECT_EQ(stage.Get<GlitchTutorial>("Vureru").BonusGlitch, GlitchTutorial::BonusesGlitch::Non);
}

}  // namespace
}  // namespace test
