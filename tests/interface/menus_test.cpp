/*
 * Works the pause menu, settings, title and chapter menus through taps and the back key, and
 * checks what they do to time, sound, saved flags and the scene asked for next. Tests that need
 * play behind the menu use the level stage, and the others load a menu scene or build a small one
 * from text. Saved values are set before the scene that should show them is loaded. The helpers
 * wait after each press so that a page has come or gone before the next one, while tests of what
 * happens during a fade tap directly and count frames.
 */
#include "core/localisation/localize_text.h"
#include "core/progress/exp_manager.h"
#include "core/progress/save_load_stats.h"
#include "interface/level_stage.h"
#include "support/scene_requests.h"

namespace test {
namespace {

using Setting = UpgradeManager::AdditionalUpgrades;

// Taps each in turn, with time for a page to come or go.
void TapThrough(Stage& stage, std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        stage.Tap(button);
        stage.Wait(0.7f);
    }
}

// Waits as long as TapThrough does, so a page that is closing has gone before the test looks at
// it.
void PressEscape(Stage& stage) {
    stage.hand.Press(Key::Escape);
    stage.Wait(0.7f);
}

// Leaves the stage past the menu's Begin page, where the buttons for settings and for a new game
// can be tapped. It can be called again to move the same stage on to another menu with the saves
// kept.
void EnterMenu(Stage& stage, const std::string& menu) {
    stage.Load(menu);
    stage.Wait(0.5f);
    TapThrough(stage, {"Begin"});
}

TEST(PauseMenu, HoldsALevelAndBacksOutOnePageAtATime) {
    LevelStage stage;
    stage.OpenLevel();
    stage.Launch();
    TapThrough(stage, {"Pause", "OpenSettings", "OpenAbout"});
    // Taken once time stands still, so the later comparison can be exact: any movement behind the
    // open pages fails it.
    const Vec3 held = stage.Avatar().Self().Position();
    EXPECT_EQ(Time::Scale(), 0);

    PressEscape(stage);
    EXPECT_FALSE(stage["Menu/Panel/Settings/AboutPage"].IsActive());
    EXPECT_TRUE(stage["Menu/Panel/Settings"].IsActive());
    PressEscape(stage);
    EXPECT_TRUE(stage["Menu/Panel"].IsActive());
    EXPECT_EQ(stage.Avatar().Self().Position(), held);

    // The third press closes the panel itself, and only then does time run and the avatar move on.
    PressEscape(stage);
    EXPECT_FALSE(stage["Menu/Panel"].IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(stage.Avatar().Self().Position(), held);
}

TEST(PauseMenu, OpensWhenFocusIsLostInPlayButNotOverTheResult) {
    LevelStage stage;
    stage.OpenLevel();
    stage.engine.SetFocus(false);
    stage.Wait(0.5f);
    stage.engine.SetFocus(true);
    // Resume can be tapped only if losing the focus has opened the menu.
    TapThrough(stage, {"Resume"});

    stage.Win(0);
    stage.Await("Result");
    stage.engine.SetFocus(false);
    stage.Wait(0.5f);
    EXPECT_FALSE(stage["Menu/Panel"].IsActive());
    // ObstacleTo names what keeps a press from reaching the button, so anything but an empty
    // answer means Pause cannot be pressed over the result.
    EXPECT_NE(drive::ObstacleTo(stage["Menu/Pause"]), "");
}

TEST(Play, GoesOnAfterMinimisingAndAOneSecondStall) {
    constexpr float kStall = 1;
    constexpr float kWithinTheForm = 6;
    LevelStage stage;
    stage.OpenLevel();
    stage.Launch();
    // The window's loop runs no frames while minimised, and the first one after a stall is long.
    stage.engine.SetInBackground(true);
    stage.engine.SetInBackground(false);
    // A single frame that carries the whole second, as opposed to Wait, which passes the time in
    // ordinary frames.
    stage.engine.Frame(kStall);
    stage.Wait(1);
    EXPECT_EQ(stage.Hub().GameState, State::Run);
    EXPECT_EQ(Time::Scale(), 1);
    // If the avatar moved by the whole second in one go, it could pass the walls without touching
    // them and end up far from the centre.
    EXPECT_LT(glm::length(stage.Avatar().Self().Position()), kWithinTheForm);

    // The attempt must also still be playable, not just running: a shot at the core wins it.
    stage.Tap("InCenterButton");
    EXPECT_TRUE(stage.WaitUntil([&] { return stage.Hub().GameState == State::Win; }));
}

TEST(PauseMenu, StopsTimeItselfWithoutAHubAndLeavesItRunningForTheNextScene) {
    // There is no level in this scene and so no game manager to stop time, which leaves the menu
    // to do it.
    constexpr auto kScene = "children: {Transition: flow/transition, Menu: menus/pause_without_hub}";
    Stage stage(kScene);
    TapThrough(stage, {"Pause"});
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Mixer::Muffling(), 1);
    // Plays the part of some other code that sets time going while the menu is open. One frame
    // later the menu must have stopped it again.
    Time::SetScale(1);
    stage.Frames();
    EXPECT_EQ(Time::Scale(), 0) << "nothing behind the menu can start time again";
    TapThrough(stage, {"Resume"});
    stage.Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Mixer::Muffling(), 0);

    // Loads the next scene halfway through the slowing, with the menu never closed, so that
    // nothing but its going away can bring the scale back to 1.
    stage.Tap("Pause");
    stage.Frames(5);
    ASSERT_LT(Time::Scale(), 1);
    stage.Load("2_Title");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(PauseMenu, StopsTimeFromWhateverItHasBecomeMeanwhile) {
    Stage stage("children: {Transition: flow/transition, Menu: menus/pause_without_hub}");
    stage.Tap("Pause");
    stage.Frames(2);
    // The slowing has to be still under way, or the next step would not show where it starts from.
    ASSERT_GT(Time::Scale(), 0.01f);
    Time::SetScale(0.5f);
    stage.Frames();
    // The step starts from the 0.5 just set and not from a value the menu remembers, which gives
    // 0.5 * (1 - 10 * kFrame).
    EXPECT_FLOAT_EQ(Time::Scale(), Lerp(0.5f, 0, 10 * Stage::kFrame));
}

TEST(Settings, EachSwitchStoresItsFlagAndTheNextSceneShowsIt) {
    // Each switch is pressed once from its cleared flag. The first three flags mean off, so
    // setting them shows Off, while the last one means on and shows On.
    const std::tuple<std::string, Setting, std::string> switches[] = {
        {"Sound", Setting::SoundOff, "Off"},
        {"Vibration", Setting::VibrationOff, "Off"},
        {"Reminder", Setting::NotificationOff, "Off"},
        {"HardPress", Setting::ThreeDTouchOn, "On"}};
    Stage stage;
    EnterMenu(stage, "PART_1_Menu");
    TapThrough(stage, {"OpenSettings", "Sound", "Vibration", "Reminder", "HardPress"});
    EXPECT_EQ(Mixer::Level(), Mixer::kSilentLevel);

    // Another menu scene builds its own page, so the labels seen there come from the stored flags
    // and not from the presses above.
    EnterMenu(stage, "PART_2_Menu");
    TapThrough(stage, {"OpenSettings"});
    for (const auto& [name, flag, label] : switches) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(UpgradeManager::GetAdditionalUpgradeFlag(flag));
        EXPECT_THAT(stage.Get<Text>(format("Menu/Settings/Page/{}/State", name)).text,
                    testing::HasSubstr(label));
        // A second press clears the flag again, which by the end of the loop has the sound back
        // and the reminder pending.
        TapThrough(stage, {name});
        EXPECT_FALSE(UpgradeManager::GetAdditionalUpgradeFlag(flag));
    }
    EXPECT_EQ(Mixer::Level(), 0);
    EXPECT_TRUE(Reminders::Get().Pending());
}

// A switch writes its label as it starts, after each press and at each change of language while it is shown;
// a flag changed behind the closed page shows at the next of those.
TEST(Settings, ASwitchWritesItsLabelAtItsStartItsPressesAndEachLanguage) {
    Stage stage;
    EnterMenu(stage, "PART_1_Menu");
    TapThrough(stage, {"OpenSettings"});
    // The reference stays good while the page is closed and opened again, because the page is
    // hidden and not destroyed.
    const Text& label = stage.Get<Text>("Menu/Settings/Page/Vibration/State");
    EXPECT_THAT(label.text, testing::HasSubstr("On"));
    PressEscape(stage);
    UpgradeManager::SetAdditionalUpgradesVector(Setting::VibrationOff, true);
    TapThrough(stage, {"OpenSettings"});
    // Opening the page again does not write the label, so it still says On although the flag now
    // says off.
    EXPECT_THAT(label.text, testing::HasSubstr("On"));
    LocalizeTextAsset::LanguageChoosed("English");
    EXPECT_THAT(label.text, testing::HasSubstr("Off"));
    // The press turns the stored flag around, from off to on, whatever the label said before.
    TapThrough(stage, {"Vibration"});
    EXPECT_THAT(label.text, testing::HasSubstr("On"));
}

// The title's sound button and the settings' switch both show the speaker as the sound is.
TEST(Settings, TheSpeakerLosesItsWavesWithTheSound) {
    const struct {
        const char* scene;
        const char* icon;
    } kButtons[] = {{"2_Title", "Title/Page/Choices/Sound/Icon"},
                    {"PART_1_Menu", "Menu/Settings/Page/Sound/Icon"}};
    for (const auto& [scene, icon] : kButtons) {
        SCOPED_TRACE(scene);
        Stage stage;
        stage.Load(scene);
        stage.Wait(1.5f);
        // The title has its sound button on the page it opens with, whereas the menu's switch lies
        // two presses deep.
        if (std::string_view(scene) != "2_Title") TapThrough(stage, {"Begin", "OpenSettings"});
        const Image& speaker = stage.Get<Image>(icon);
        EXPECT_EQ(speaker.picture.Name(), "icons/sound_on");
        TapThrough(stage, {"Sound"});
        EXPECT_EQ(speaker.picture.Name(), "icons/sound_off");
        TapThrough(stage, {"Sound"});
        EXPECT_EQ(speaker.picture.Name(), "icons/sound_on");
    }
}

TEST(Settings, TheAccountLineSignsInAndOutAndSaysWhatAPressWouldDo) {
    Stage stage;
    EnterMenu(stage, "PART_1_Menu");
    TapThrough(stage, {"OpenSettings"});
    // The label names what a press would do and not the present state, so it reads Sign in while
    // signed out.
    const Text& label = stage.Get<Text>("Menu/Settings/Page/Account/Name");
    EXPECT_EQ(label.text, "Sign in");
    TapThrough(stage, {"Account"});
    EXPECT_TRUE(GameServices::Get().SignedIn());
    EXPECT_EQ(label.text, "Sign out");
    TapThrough(stage, {"Account"});
    EXPECT_FALSE(GameServices::Get().SignedIn());
    EXPECT_EQ(label.text, "Sign in");
}

TEST(Settings, GraphicsChangeTheRenderingAndNotTheScreen) {
    Stage stage;
    EnterMenu(stage, "PART_1_Menu");
    TapThrough(stage, {"OpenSettings", "OpenGraphics", "Fineness", "Fewer"});
    // The render size is 0.625 of the screen each way: 1080 * 0.625 = 675 and 1920 * 0.625 = 1200.
    // The screen's own size must stay as it was, since the layout is measured by it.
    EXPECT_EQ(Screen::RenderSize(), (Resolution{675, 1200}));
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    EXPECT_EQ(Screen::AntiAliasing(), 0);
    TapThrough(stage, {"More", "More"});
    EXPECT_EQ(Screen::AntiAliasing(), 4);
    // Halving two samples leaves one, which doubles again; halving one leaves none.
    const Text& samples = *Object::FindByName("Smoothing")->Find("Value")->Get<Text>();
    // Starting from the 4 reached above, the presses give 2, 1, 2, 1 and 0, and the text must
    // follow each of them.
    for (const auto& [button, count] :
         {std::pair{"Fewer", 2}, {"Fewer", 1}, {"More", 2}, {"Fewer", 1}, {"Fewer", 0}}) {
        TapThrough(stage, {button});
        EXPECT_EQ(Screen::AntiAliasing(), count);
        EXPECT_EQ(samples.text, format("AA:{}", count));
    }
}

TEST(Settings, TheFinenessSliderStartsWhereTheSceneSetsIt) {
    Stage stage;
    // Half the screen each way, set before the menu loads. The slider must still start at 1, so it
    // does not take its value from the resolution in use.
    Screen::SetResolution(540, 960);
    EnterMenu(stage, "PART_1_Menu");
    TapThrough(stage, {"OpenSettings", "OpenGraphics"});
    EXPECT_EQ(Object::FindByName("Fineness")->Get<Slider>()->value, 1);
}

TEST(Title, LeadsANewPlayerToTheStoryAndAReturningOneToTheirChapter) {
    using enum SaveLoadStats::Parts;
    // The first two rows have the same part, so it is the progress of 0 that leads to the story.
    // With progress made, the part decides: the third row goes to the first menu even with 76
    // unlocked.
    const std::tuple<int, SaveLoadStats::Parts, std::string> cases[] = {
        {0, Warrior, "0_3_Citate"}, {140, Warrior, "PART_7_Menu"}, {76, OracleReborn, "PART_1_Menu"}};
    for (const auto& [unlocked, part, scene] : cases) {
        Stage stage;
        LoadSave::SaveInt(Keys::kUnlokcedLevel, unlocked);
        SaveLoadStats::SetCurrentPart(part);
        stage.Load("2_Title");
        stage.Wait(1);
        stage.Tap("Begin");
        EXPECT_EQ(NextSceneAskedFor(stage), scene);
    }
}

// The close darkens from the press itself, and leaves a tenth of a second after the dark is whole.
TEST(Title, ClosesFromThePressAndLeavesATenthOfASecondAfterTheDark) {
    Stage stage;
    stage.Load("2_Title");
    stage.Wait(1);
    const Tally requests(Scenes::RequestedEvent);
    const Image& black = stage.Get<Image>("Transition/Black");
    // Called directly and not tapped, so no frame passes before the next line: the black must have
    // begun within the call itself.
    stage.Call("Title/StartSceneCloseButton.NextLevel");
    EXPECT_GT(black.color.a, 0);
    // The limit makes a fade that never ends fail the test instead of hanging it.
    for (int frame = 0; black.color.a < 1; ++frame) {
        ASSERT_LT(frame, 600);
        stage.Frames();
    }
    int held = 0;
    // Counts the frames between full black and the request. Half a frame either way is allowed, as
    // the tenth of a second can only be met in whole frames.
    for (; requests.count == 0; ++held) {
        ASSERT_LT(held, 60);
        stage.Frames();
    }
    EXPECT_NEAR(static_cast<float>(held) * Stage::kFrame, 0.1f, Stage::kFrame / 2);
}

// Late in the game Continue goes back to the last scene played, but never to this menu or to the scene that
// leads straight into it: after a chapter's last scene, that would replay it over and over.
TEST(ChapterMenu, ContinueNeverLeadsBackToTheMenu) {
    // Here last is the saved scene number and lateInTheGame is kept as an upgrade flag. With the
    // menu at 103, a last scene of 103 or 102 would lead back to it, and 0 means none is saved, so
    // these go by the progress instead. Progress of 103 is the menu itself and becomes 104, while
    // 110 stays 110. A last scene of 12 is honoured only late in the game, and otherwise gives 110
    // too.
    struct Case {
        int unlocked, last;
        bool lateInTheGame;
        int next;
    };
    // The menu is scene 103.
    for (const auto [unlocked, last, lateInTheGame, next] : {Case{103, 103, true, 104},
                                                             {110, 102, true, 110},
                                                             {110, 0, true, 110},
                                                             {110, 12, true, 12},
                                                             {110, 12, false, 110}}) {
        Stage stage;
        LoadSave::SaveInt(Keys::kUnlokcedLevel, unlocked);
        LoadSave::SaveInt(Keys::kCurrentLevelMap, last);
        UpgradeManager::SetUpgradesVector(Upgrades::JokerPrincessCompleted, lateInTheGame);
        EnterMenu(stage, "PART_5_Menu");
        stage.Tap("Continue");
        EXPECT_EQ(NextSceneAskedFor(stage), Scenes::NameOf(next)) << "last at " << last;
    }
}

TEST(ChapterMenu, FadesAStepAtEachFrameEndAndLeavesWithTheStepThatReachesBlack) {
    Stage stage;
    EnterMenu(stage, "PART_1_Menu");
    int asked = 0;
    const Image& black = stage.Get<Image>("Transition/Black");
    // The menu is gone once the load is done, so what the screen and the sound were is taken as it is asked
    // for.
    float blackWhenAsked = -1, levelWhenAsked = -1;
    // The handler runs inside the request, while the menu's objects still exist. The values start
    // at -1, which neither a fade nor a missed request could pass off as full black.
    const Connection watch = Scenes::RequestedEvent.Connect([&] {
        ++asked;
        blackWhenAsked = black.color.a;
        levelWhenAsked = Mixer::Level();
    });
    stage.Tap("Continue");
    // The condition is looked at frame by frame, so the wait ends on the first step of the fade
    // and the next check sees that step alone.
    ASSERT_TRUE(stage.WaitUntil([&] { return black.color.a > 0; }, 1));
    // One step's worth, at twice the frame's time.
    EXPECT_NEAR(black.color.a, 2 * Stage::kFrame, 1e-5f);
    ASSERT_TRUE(stage.WaitUntil([&] { return asked > 0; }, 5));
    EXPECT_EQ(blackWhenAsked, 1);
    EXPECT_EQ(levelWhenAsked, Mixer::kSilentLevel);
    // The fade must not go on asking in the frames after it has reached black.
    EXPECT_EQ(asked, 1);
}

TEST(ChapterMenu, NewGameAsksFirstAndThenErasesProgressOnceButNotSettings) {
    Stage stage;
    // Sets one of each kind of progress: the unlocked scene, a loose flag, an upgrade, a key and a
    // level. The vibration setting goes in beside them to show what the erasing must leave alone.
    LoadSave::SaveInt(Keys::kUnlokcedLevel, 50);
    LoadSave::SaveInt("FireJokerDisable", 1);
    LevelStage::Grant(Upgrades::SuperHit);
    UpgradeManager::SetAdditionalUpgradesVector(Setting::VibrationOff, true);
    SaveLoadStats::AddKey(0);
    ExpManager::LVLup(0);
    EnterMenu(stage, "PART_2_Menu");
    TapThrough(stage, {"NewGame", "Cancel"});
    // Waits through the time a close would take, since a request that came late would be missed by
    // looking at once.
    EXPECT_EQ(NextSceneAskedFor(stage, 4), "");
    EXPECT_EQ(LoadSave::LoadInt(Keys::kUnlokcedLevel), 50);

    TapThrough(stage, {"NewGame"});
    // The place is worked out once, because after the first tap the button may no longer be there
    // to be found. The second tap lands on the same spot and must not start a second new game.
    const Vec2 erase = *drive::ScreenCentre(drive::RequireObject("Erase"));
    stage.hand.Tap(erase);
    stage.hand.Tap(erase);
    EXPECT_EQ(NextSceneAskedFor(stage), "0_3_Citate");
    EXPECT_EQ(Analytics::Get().Recorded("New_Game").size(), 1u);
    EXPECT_EQ(LoadSave::LoadInt(Keys::kUnlokcedLevel), 0);
    EXPECT_EQ(LoadSave::LoadInt("FireJokerDisable"), 0);
    EXPECT_FALSE(UpgradeManager::GetUpgradeFlag(Upgrades::SuperHit));
    // This test never granted the normal mode, so the erasing has to leave it set and not merely
    // clear every upgrade.
    EXPECT_TRUE(UpgradeManager::GetUpgradeFlag(Upgrades::NormalMod));
    EXPECT_EQ(SaveLoadStats::GetPartStat(0).DiscoverieNum, 0);
    EXPECT_EQ(ExpManager::GetCurLVL(), 0);
    EXPECT_TRUE(UpgradeManager::GetAdditionalUpgradeFlag(Setting::VibrationOff));
}

// A page is shown while its object is there and active.
bool IsShown(std::string_view path) {
    // Find gives null for a page that has been destroyed, which counts as closed just as a hidden
    // one does.
    const Object* page = Object::Top().Find(path);
    return page && page->IsActive();
}

TEST(BackKey, ClosesEveryPageThatHasABackOrCloseButton) {
    struct Case {
        std::string_view page;
        std::function<void(LevelStage&)> open;
    };
    // The returned function runs long after this call, and an initializer_list does not own its
    // elements, so they are copied into a vector. The views inside may be kept because they point
    // at string literals.
    const auto inLevel = [](std::initializer_list<std::string_view> buttons, const std::string& more = "") {
        return [buttons = std::vector(buttons), more](LevelStage& stage) {
            // Both values have to be saved before the level opens.
            LoadSave::SaveInt(Keys::kUnlokcedLevel, 14);
            LoadSave::SaveInt("AbilitiesPanelTutorial", 1);
            stage.OpenLevel(kOracleLevel, more);
            stage.Launch();
            for (const std::string_view button : buttons) TapThrough(stage, {button});
        };
    };
    const auto inMenu = [](std::string_view button) {
        return [button](LevelStage& stage) {
            EnterMenu(stage, "PART_2_Menu");
            TapThrough(stage, {button});
        };
    };
    const Case cases[] = {
        {"Menu/Panel", inLevel({"Pause"})},
        {"Menu/Panel/Settings", inLevel({"Pause", "OpenSettings"})},
        {"Menu/Panel/Settings/LanguagePage", inLevel({"Pause", "OpenSettings", "OpenLanguages"})},
        {"Menu/Panel/Settings/GraphicsPage", inLevel({"Pause", "OpenSettings", "OpenGraphics"})},
        {"Menu/Panel/Settings/AboutPage", inLevel({"Pause", "OpenSettings", "OpenAbout"})},
        {"Interface/AbilityMenu", inLevel({"OpenAbilities"})},
        {"Interface/Overview",
         [&](LevelStage& stage) {
             // With no buttons this just opens the level and launches, since the overview comes by
             // a key and not by a tap.
             inLevel({})(stage);
             stage.hand.Press(Key::A);
             stage.Await("Overview");
         }},
        {"Interface/Result/GuardianFile",
         [](LevelStage& stage) {
             // The keys must be saved before the level opens, so that the win that follows brings
             // up the guardian's file with the result.
             for (const int level : {2, 3, 4, 5}) LoadSave::SaveInt(format("LVL_{}_Discoverie", level), 7);
             LoadSave::SaveInt("LVL_6_Discoverie", 1);
             stage.OpenLevel();
             stage.Win(0);
             stage.Await("Result/GuardianFile");
         }},
        {"RateCanvas",
         [&](LevelStage& stage) {
             // The extra text adds the page's object to the level, and its method is then called
             // directly in place of the event that would show it.
             inLevel({}, "children: {Rate: services/rate_on_win}")(stage);
             stage.Call("Rate/RequestStoreReview.RequestStoreReview_");
             stage.Wait(0.7f);
         }},
        {"Shot/Notice",
         [&](LevelStage& stage) {
             inLevel({}, "children: {Shot: {base: services/screenshot, PublicNativeShare: }}")(stage);
             stage.Call("Shot/SocialPanel.MakeScreenshot");
             stage.Wait(1);
         }},
        {"Menu/Page/Question", inMenu("NewGame")},
        {"Menu/Settings", inMenu("OpenSettings")},
        {"Achievements", inMenu("OpenAchievements")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // A new stage for each page, so that one left open cannot swallow the back key of the next
        // case.
        LevelStage stage;
        c.open(stage);
        // Without this, a page that never opened would pass the last check as closed. Being an
        // ASSERT, it also ends the whole test at the first such page.
        ASSERT_TRUE(IsShown(c.page));
        PressEscape(stage);
        EXPECT_FALSE(IsShown(c.page));
    }
}

}  // namespace
}  // namespace test
