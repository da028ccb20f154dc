/*
 * Plays through the panels that lie over a level: death, difficulty, lives, core lock, challenges,
 * zoom frame, title card and the swapped displays. Most tests open the real level on the level
 * stage, with extra text merged in where an object or a value has to differ, and then either play
 * an attempt or raise the game's static events themselves. Results are read from the shown state,
 * texts and fills under the interface. Launch and Die throw when the game does not follow, so a
 * broken attempt ends its test at once.
 */
#include "core/localisation/localize_text.h"
#include "form/core.h"
#include "interface/level/zoom_panel.h"
#include "interface/level_stage.h"

namespace test {
namespace {

TEST(DeathPanel, EveryVariantCountsReportsAndLeadsBackToThePad) {
    LevelStage stage;
    stage.OpenLevel();
    for (int death = 1; death <= 4; ++death) {
        stage.Launch();
        // Attempts get longer by a second each time. Launch adds a tenth of its own, yet the
        // duration reported must be the whole number, so 2.1 seconds count as 2.
        stage.Wait(static_cast<float>(death));
        stage.Die();
        EXPECT_EQ(stage.TextOf("DeathPanel/Band/Count"), std::to_string(death));
        EXPECT_EQ(Analytics::Get().Recorded("Level_End").back().properties.at("Duration"),
                  Analytics::Value(death));
        EXPECT_FALSE(stage.Shown("Difficulty"));
    }
    // Launch throws unless the avatar gets going, which shows that the pad is back after the
    // fourth death as well.
    stage.Launch();
}

TEST(DifficultyChoice, HoldsThePadBackUntilATouchEachTimeItIsOffered) {
    LevelStage stage;
    stage.OpenLevel("11_OracleV.0.1.");
    // Until a mode is chosen the pad stays away, so that a touch on the choice cannot launch the
    // avatar.
    EXPECT_FALSE(stage["Pad"].IsActive());
    stage.Tap("Choice/Hardcore");
    stage.Wait(0.4f);
    EXPECT_FALSE(UpgradeManager::GetUpgradeFlag(Upgrades::NormalMod));
    EXPECT_TRUE(stage.Shown("Difficulty/Choice/HardcoreNote"));

    for (int death = 1; death <= 3; ++death) {
        stage.Launch();
        stage.Wait(0.4f);
        stage.Die();
        // The choice stays away after the first two deaths and is offered again after the third.
        EXPECT_EQ(stage.Shown("Difficulty"), death == 3);
    }
    stage.Tap("Choice/Normal");
    EXPECT_TRUE(UpgradeManager::GetUpgradeFlag(Upgrades::NormalMod));

    // With no new attempt to bring the pad back.
    stage["Interface/Difficulty"].Reshow();
    EXPECT_FALSE(stage["Pad"].IsActive());
    // A touch away from the choice is enough to bring the pad back.
    stage.hand.Tap(At(0.5f, 0.6f));
    EXPECT_TRUE(stage["Pad"].IsActive());
}

TEST(DifficultyButton, SwitchesAndKeepsItsLabelThroughAChangeOfLanguage) {
    // The plain stage does not grant the normal mode as the level stage does, so the button starts
    // on Hardcore.
    Stage stage("children: {Menu: {Canvas: {}, children: {Mode: interface/difficulty_button}}}");
    stage.Frames();
    EXPECT_EQ(stage.Get<Text>("Menu/Mode/Label").text, "Hardcore");
    stage.Tap("Mode");
    // A change of language writes the label anew, and it must come out as the mode chosen by the
    // tap and not as the one it started with.
    LocalizeTextAsset::LanguageChoosed("English");
    EXPECT_EQ(stage.Get<Text>("Menu/Mode/Label").text, "Normal");
}

TEST(CoreLives, ShowWhichAreSpent) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, "set: {Core/Core.StartHitLeft: 2}");
    stage.Launch();
    stage.Wait(0.5f);
    stage.Get<Core>("Core").Hited();
    std::string row;
    // Spells the markers out in order, so a failure shows the whole row. One hit leaves the first
    // of three off.
    for (Animator* marker : stage["Interface/Lives"].GetAllInChildren<Animator>())
        row += marker->GetBool("enable") ? 'o' : '.';
    EXPECT_EQ(row, ".oo");
    // The middle one of the three stands at the middle of the screen, so the row is centred.
    EXPECT_FLOAT_EQ(stage["Interface/Lives"].Child(1)->Get<Widget>()->ScreenCentre().x,
                    Screen::Width() / 2.0f);
}

TEST(CoreLock, IsExplainedOnceAndAfterwardsFlashedOverTheCore) {
    LevelStage stage;
    stage.OpenLevel();
    Vureru::SimpleBitCore.Raise(stage.Avatar());
    EXPECT_TRUE(stage.Shown("FirstCoreHit"));

    // Opens the level again on the same stage, so what the first explanation left in the saves
    // still counts.
    stage.OpenLevel();
    Vureru::SimpleBitCore.Raise(stage.Avatar());
    stage.Frames();
    EXPECT_FALSE(stage.Shown("FirstCoreHit"));
    EXPECT_LT(Distance(stage.CentreOf("CoreLock/Lock"), Screen::Size() / 2.0f), 1);
}

// The lock is placed over the core in each frame's own step, before the animations of that frame move it.
TEST(CoreLock, StandsWhereTheCoreStoodAsTheFramesStepBegan) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, "set: {Core: {Animator: {states: {Pulse: {position.x: {0: 0, 2: 4}}}}}}");
    Vureru::StartBouncingInTriggerEvent.Raise(stage.Avatar());
    const Object& core = stage["Core"];
    // Goes from the world to screen pixels and then divides by the canvas scale, to get the units
    // in which At places a widget.
    const auto onCanvas = [](Vec3 position) {
        return Vec2(Camera::Main()->WorldToScreen(position)) / Canvas::Scale();
    };
    for (int frame = 0; frame < 5; ++frame) {
        const Vec3 before = core.Position();
        stage.Frames();
        // If the core stood still, its places before and after the frame would be the same and the
        // check below could not tell them apart.
        ASSERT_GT(Distance(core.Position(), before), 0.01f) << "the core moves";
        EXPECT_LT(Distance(stage.Part<Widget>("CoreLock/Lock").At(), onCanvas(before)), 0.01f) << frame;
    }
}

TEST(Challenges, FollowTheAttemptAndSayWhatTheyAskFor) {
    LevelStage stage;
    // Must be saved before the level opens. The challenge already met then has no circle to show.
    LoadSave::SaveInt("LVL_1_Discoverie", 1);  // speed alone
    stage.OpenLevel();
    EXPECT_FALSE(stage.Shown("Challenges/Time/Circle"));
    stage.Tap("Challenges/Destroyed");
    EXPECT_THAT(stage.TextOf("KeyPopup/Description"),
                ::testing::HasSubstr(format(" {} modules", stage.Hub().GetCurChalange().MinDestroyed)));

    stage.Launch();
    // Far more than is asked for, so the circle must stop at full.
    stage.Hub().IncrementDataDestroyed(1000);
    stage.Die();
    // One death uses up one share of those allowed: with a limit of 4 the circle would stand at
    // 0.75.
    EXPECT_NEAR(stage.Part<Image>("Challenges/Deaths/Circle").Fill(),
                1 - 1.0f / static_cast<float>(stage.Hub().GetCurChalange().MaxDeaths), 0.01f);
    EXPECT_EQ(stage.Part<Image>("Challenges/Destroyed/Circle").Fill(), 1);
    EXPECT_TRUE(stage.WaitUntil([&] { return !stage.Shown("KeyPopup"); }));
}

TEST(Challenges, AnotherKeyAskedForKeepsThePopupsTime) {
    LevelStage stage;
    stage.OpenLevel();
    stage.Tap("Challenges/Destroyed");
    stage.Wait(2);
    stage.Tap("Challenges/Deaths");
    EXPECT_THAT(stage.TextOf("KeyPopup/Description"),
                ::testing::HasSubstr(format(" {} ", stage.Hub().GetCurChalange().MaxDeaths)));
    // The popup has been up for two seconds already and must go within two more, so the second tap
    // changes its text without starting its time again.
    EXPECT_TRUE(stage.WaitUntil([&] { return !stage.Shown("KeyPopup"); }, 2));
}

TEST(ZoomPanel, AlwaysEndsWhatItStarted) {
    LevelStage stage;
    // With the camera's own script off, the size set by the test stays as it is.
    stage.OpenLevel(kOracleLevel, "set: {Camera/MainCamera.enabled: false}");
    const Tally starts(ZoomPanelEvents::StartZoom), ends(ZoomPanelEvents::EndZoom);
    // Returns the running totals of starts and ends and not the change, so each check below also
    // shows that nothing extra was raised before it.
    const auto zoomTo = [&](float size) {
        Camera::Main()->size = size;
        stage.Wait(0.4f);
        return std::pair(starts.count, ends.count);
    };
    EXPECT_EQ(zoomTo(4.6f), std::pair(0, 0));
    EXPECT_EQ(zoomTo(3), std::pair(1, 0));
    EXPECT_EQ(zoomTo(5), std::pair(1, 1));
    EXPECT_EQ(zoomTo(3), std::pair(2, 1));
    // Losing ends the zoom although the size stays at 3, and the later return to 5 must not end it
    // a second time.
    stage.Hub().GameState = State::Lose;
    EXPECT_EQ(zoomTo(3), std::pair(2, 2));

    // A win closes the frame for good and leaves the shade up for the result.
    EXPECT_EQ(zoomTo(5), std::pair(2, 2));
    EXPECT_EQ(zoomTo(3), std::pair(3, 2));
    stage.Hub().GameState = State::Win;
    EXPECT_EQ(zoomTo(5), std::pair(3, 3));
    // The same size started a zoom before the win, but now the totals stay at 3 and 3.
    EXPECT_EQ(zoomTo(3), std::pair(3, 3));
    EXPECT_FALSE(stage.Shown("Zoom/Frame"));
    EXPECT_EQ(stage.Part<Animator>("Zoom/Shadow").GetInt("AnimNum"), 0);
}

// A wide screen rests the camera wider, so the frame must judge a zoom against the view's new rest size.
TEST(ZoomPanel, JudgesAZoomAgainstTheViewOfTheWindowsNewShape) {
    struct Case {
        Resolution from, to;
        float share;  // of the new rest size
        bool framed;
    };
    // The first case stands exactly at the tall view's rest, which is smaller than the wide one's
    // and would look like a zoom if judged by the old shape. The second is 0.85 of the wide rest
    // and must count as one.
    for (const Case& c :
         {Case{{2520, 1080}, {1080, 1920}, 1, false}, {{1080, 1920}, {2520, 1080}, 0.85f, true}}) {
        SCOPED_TRACE(format("{}x{} to {}x{}", c.from.width, c.from.height, c.to.width, c.to.height));
        Screen::SetLogicalSize(c.from.width, c.from.height);
        LevelStage stage;
        stage.OpenLevel();
        Screen::SetLogicalSize(c.to.width, c.to.height);
        stage.Wait(0.5f);
        // The camera has had its half second to settle in the new shape. Its script is stopped
        // now, or it would undo the size set next.
        stage.Call("Camera/MainCamera.enabled = false");
        Camera::Main()->size *= c.share;
        const Tally starts(ZoomPanelEvents::StartZoom);
        stage.Wait(0.5f);
        EXPECT_EQ(stage.Shown("Zoom/Frame"), c.framed);
        EXPECT_EQ(starts.count, c.framed ? 1 : 0);
    }
    // The size is set before a stage exists and holds through its life, so it has to be put back
    // for the tests that follow.
    Screen::SetLogicalSize(1080, 1920);
}

TEST(TitleCard, ComesFromTheScenesNameAndTheLanguage) {
    struct Case {
        const char *scene, *language, *emblem, *label;
    };
    // The emblem comes from the name in front of the version and the label from the version
    // itself, worded for the language. Cage has no version, so its label is empty.
    for (const Case& c : {Case{"GhostV.0.3.", "English", "emblems/ghost", "V . 0 . 3"},
                          {"WarriorV.1.0.", "Japanese", "emblems/warrior", "1.0バージョン"},
                          {"Cage", "Korean", "emblems/cage", ""}}) {
        LevelStage stage;
        Preferences::SetString("Language", c.language);
        stage.OpenLevel(c.scene);
        EXPECT_EQ(stage.Part<Image>("StartCard/Emblem/Body").picture.Name(), c.emblem);
        EXPECT_EQ(stage.TextOf("StartCard/Version/Label"), c.label);
        const auto resultEmblem = [&] { return stage.Part<Image>("Result/Page/Emblem/Body").picture.Name(); };
        // The result must not have its emblem before the win, or the check after it would prove
        // nothing.
        EXPECT_NE(resultEmblem(), c.emblem);
        stage.Win(0);
        stage.Frames(2);
        EXPECT_EQ(resultEmblem(), c.emblem);
    }
}

TEST(Swaps, RebornCountsHitsAfreshInEachAttempt) {
    LevelStage stage;
    stage.OpenLevel("OracleRebornV.0.1.", R"(children:
      Swap: {InterfaceReborn: {DisableObjects: /Interface/Lives, EnableObjects: /Card}, Listener_Glitch_OnCoreLevelEndHit: {interfaceReborn: .}}
      Card: interface/swap_card)");
    stage.Launch();
    // One hit here and one after the death make two in all, but just one in each attempt, so the
    // card must stay away.
    Core::CoreHitedEvent.Raise();
    stage.Die();
    Core::CoreHitedEvent.Raise();
    EXPECT_FALSE(stage["Card"].IsActive());
    // Raised in the second attempt, this makes the swap: the card comes and the lives go.
    Vureru::CoreLevelEndHit.Raise(stage.Avatar());
    EXPECT_TRUE(stage["Card"].IsActive());
    EXPECT_FALSE(stage.Shown("Lives"));
}

TEST(Swaps, TheLaserCountdownRisesBreaksOffAndStartsAgain) {
    LevelStage stage;
    stage.OpenLevel("CageV.0.1.", "children: {Countdown: interface/laser_countdown}");
    const auto& tone = stage.Get<AudioSource>("Countdown/Dial");
    // The second round shows that breaking off leaves nothing behind: the dial and the pitch must
    // again be at half by the halfway time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        GameManager::StartWinLaserTimerEvent.Raise();
        const float halfway = Time::Now() + stage.Hub().WinLaserTime / 2;
        ASSERT_TRUE(stage.WaitUntil([&] { return Time::Now() >= halfway; }));
        EXPECT_NEAR(stage.Get<SpriteMask>("Countdown/Dial/Progress").cutoff, 0.5f, 0.03f);
        EXPECT_NEAR(tone.pitch, 0.5f, 0.03f);
        EXPECT_GT(tone.volume, 0.9f);
        GameManager::EndWinLaserTimerEvent.Raise();
        // Waits for the tone to fade out fully, so the next round starts from silence.
        EXPECT_TRUE(stage.WaitUntil([&] { return tone.volume == 0; }));
    }
}

}  // namespace
}  // namespace test
