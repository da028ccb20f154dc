/*
 * Checks the ways out of a scene: the fading transition, the branch on a stored choice, the map's
 * loaders and the hooks that leave without a fade, and with them the events of the death panel. A
 * test builds a small scene from text, calls a method by its path, and looks at the scene
 * requested, the darkness of the overlay, the mixer's level or the time scale. Saved integers, the
 * mixer and the time scale are reached through static calls, so the loops over cases make a new
 * Stage for each one.
 */
#include "core/death_hooks.h"
#include "core/flow/public_next_level.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"
#include "interface/map/map_level_button.h"
#include "support/scene_requests.h"

namespace test {
namespace {

using namespace game;

constexpr std::string_view kScene = "children: {Transition: flow/transition}";

TEST(Transition, FadesPictureThenSoundInStoppedTimeAndHeedsOnlyTheFirstRequest) {
    Stage stage;
    stage.Open(kScene, "7_Tutorial_Oracle");
    stage.Frames();
    const Tally fades(PublicNextLevel::NextLevelEvent);
    // With game time stopped, a fade that counted scaled time would never get anywhere.
    Time::SetScale(0);
    stage.Call("Transition/PublicNextLevel.NextLevel");
    // A second request in the same frame. Had it been heeded, the scene asked for below would be
    // the map's loader and not the next level.
    stage.Call("Transition/PublicNextLevel.LoadMap");

    const Image& black = stage.Get<Image>("Transition/Black");
    ASSERT_TRUE(stage.WaitUntil([&] { return black.color.a > 0.5f; }));
    // Past half black the sound is still untouched; it drops only when the picture is fully dark.
    EXPECT_EQ(Mixer::Level(), 0);
    ASSERT_TRUE(stage.WaitUntil([&] { return black.color.a == 1; }));
    EXPECT_EQ(Mixer::Level(), Mixer::kSilentLevel);

    // The scale is noted at the moment of the request, because the next scene must not start in
    // stopped time. Starting from 0 makes a request that never came fail the check as well.
    float scaleAtLoad = 0;
    const Connection watch = Scenes::RequestedEvent.Connect([&] { scaleAtLoad = Time::Scale(); });
    EXPECT_EQ(NextSceneAskedFor(stage), "8_Prologue_Mission");
    EXPECT_EQ(scaleAtLoad, 1);
    EXPECT_EQ(fades.count, 1);
    EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), 8);
    EXPECT_EQ(LoadSave::LoadInt("CurrentLevelMap"), 8);
}

TEST(Transition, DarkensAStepAtEachFrameEndAndFallsSilentWithTheStepThatReachesBlack) {
    Stage stage(kScene);
    stage.Frames();
    stage.Call("Transition/PublicNextLevel.NextLevel");
    stage.Frames();
    const Image& black = stage.Get<Image>("Transition/Black");
    // Alpha gained per second, so one frame adds this share times the frame's length. If
    // ExpDeltaTime were 2 and a frame 0.02 s, a step would add 2.718 / 2 * 0.02, about 0.027.
    const float share = std::numbers::e_v<float> / stage.Get<PublicNextLevel>("Transition").ExpDeltaTime;
    EXPECT_NEAR(black.color.a, share * Stage::kFrame, 1e-5f);
    // The first frame seen at 0.995 or above must already be at 1: the last step snaps to black
    // instead of resting at, say, 0.997. The sound has to be silent in that same frame.
    ASSERT_TRUE(stage.WaitUntil([&] { return black.color.a >= 0.995f; }, 3));
    EXPECT_EQ(black.color.a, 1);
    EXPECT_EQ(Mixer::Level(), Mixer::kSilentLevel);
}

TEST(Transition, EachVerbFindsItsScene) {
    const struct {
        std::string verb;
        int part;
        std::string scene;
    } cases[] = {{"ReloadLevel", 0, "14_OracleV.0.3."}, {"LoadMap", 0, "MapLoader"},
                 {"LoadMainMenu", 3, "PART_1_Menu"},    {"LoadMainMenu", 4, "PART_4_Menu"},
                 {"LoadMainMenu", 9, "PART_9_Menu"},    {"LoadMainMenu", -7, "PART_1_Menu"}};
    // The stored part picks the menu. Numbers below 1 fall back to the first menu, so -7 gives
    // PART_1_Menu, while 9 is used as it is.
    for (const auto& c : cases) {
        Stage stage;
        LoadSave::SaveInt("CurrentPart", c.part);
        stage.Open(kScene, "14_OracleV.0.3.");
        stage.Call("Transition/PublicNextLevel." + c.verb);
        EXPECT_EQ(NextSceneAskedFor(stage), c.scene) << c.verb << c.part;
    }
}

TEST(Transition, BranchesByAStoredChoice) {
    // The branch asks whether the choice is above 0, whatever the parameter's name suggests: -3
    // goes the same way as 0.
    for (const int choice : {-3, 0, 1}) {
        Stage stage;
        LoadSave::SaveInt("Choice", choice);
        stage.Open(R"(
children:
  Way:
    BranchPublicNextLevel: {BranchParameterName: Choice, ZeroParameterSceneName: 0_Gate, NonzeroParameterSceneName: 1_Logo}
)");
        stage.Call("Way/BranchPublicNextLevel.NextLevel");
        EXPECT_EQ(NextSceneAskedFor(stage), choice > 0 ? "1_Logo" : "0_Gate");
    }
}

// The branch waits in game time after the dark, where the plain way out waits in real time.
TEST(Transition, ABranchWaitsItsDelayInGameTime) {
    Stage stage(R"(
children:
  Way:
    BranchPublicNextLevel: {BranchParameterName: Choice, ZeroParameterSceneName: 0_Gate, NonzeroParameterSceneName: 1_Logo, FinalDelay: 1}
)");
    stage.Frames();
    bool asked = false;
    const Connection watch = Scenes::RequestedEvent.Connect([&] { asked = true; });
    // At half speed the delay of 1 s lasts 2 s of frames. After 1.5 s it must still be running,
    // and by 2.5 s it must be over, which leaves the fade half a second at most.
    Time::SetScale(0.5f);
    stage.Call("Way/BranchPublicNextLevel.NextLevel");
    stage.Frames(static_cast<int>(1.5f / Stage::kFrame));
    EXPECT_FALSE(asked);
    stage.Frames(static_cast<int>(1 / Stage::kFrame));
    EXPECT_TRUE(asked);
}

TEST(MapRoad, TheLoaderAsksForTheMap) {
    Stage stage;
    stage.Open("base: scenes/start/map_loader", "MapLoader");
    stage.Call("Loader/MapLoader.CheckLoad");
    EXPECT_EQ(NextSceneAskedFor(stage), "188_Map");
}

TEST(MapRoad, TheChosenLevelLoadsOnceTheMapHasGoneDark) {
    Stage stage;
    stage.Load("188_Map");
    stage.Frames();
    MapLevelButton::LoadLVLEvent.Raise(12);
    EXPECT_EQ(NextSceneAskedFor(stage), "12_OracleV.0.2.");
    EXPECT_EQ(Mixer::Level(), Mixer::kSilentLevel);
}

// Fields that the rules leave to code: the map's fade has an overlay and pulls the sound down, and the death
// counter of an animation starts at its first variant.
TEST(MapRoad, DataSetsNeitherTheMapsFadeNorADeathCounter) {
    // The first scene sets no field and must be refused too, since data can't supply the overlay.
    // The second is refused even though it only tries to switch the silencing off.
    for (const std::string_view scene :
         {"children: {Map: {MapLVLLoader: }}", "children: {Map: {MapLVLLoader: {SilenceMixer: false}}}",
          "children: {Map: {MapLVLLoader: {FinalDelay: 1}}}",
          "children: {Deaths: {SetDeathNumToAnimator: {curNum: 3}}}"}) {
        Stage stage;
        EXPECT_FALSE(stage.ErrorOf(scene).empty()) << scene;
    }
}

// The sound setting is read as the fade begins; changing it on the way to black changes nothing.
TEST(Transition, HeedsTheSoundSettingAsTheFadeBegins) {
    for (const bool off : {false, true}) {
        Stage stage(kScene);
        UpgradeManager::SetAdditionalUpgradesVector(UpgradeManager::AdditionalUpgrades::SoundOff, off);
        stage.Frames();
        // A known starting level, so that 0 at the end means that the fade left the sound alone.
        Mixer::SetLevel(0);
        stage.Call("Transition/PublicNextLevel.NextLevel");
        const Image& black = stage.Get<Image>("Transition/Black");
        ASSERT_TRUE(stage.WaitUntil([&] { return black.color.a > 0.5f; }));
        // Flipped halfway through, so a fade that read the setting only at black would give the
        // opposite result in both cases.
        UpgradeManager::SetAdditionalUpgradesVector(UpgradeManager::AdditionalUpgrades::SoundOff, !off);
        ASSERT_TRUE(stage.WaitUntil([&] { return black.color.a == 1; }));
        EXPECT_EQ(Mixer::Level(), off ? 0 : Mixer::kSilentLevel) << off;
    }
}

// The hooks that leave without a fade. All but a reload set time going again.
TEST(Transition, HooksLeaveAtOnce) {
    const struct {
        std::string hook, scene;
        float scale;
    } cases[] = {{"LoadLevel.Load", "2_Title", 1},
                 {"ReloadLevel.ReloadLevel_", "14_OracleV.0.3.", 0.5f},
                 {"LoadPrevLevel.LoadPreviousLevel", "13_Demo_Electric", 1},
                 {"GoToOmbry.goToOmbry", "OMBRY 2 Final", 1}};
    for (const auto& c : cases) {
        Stage stage;
        stage.Open(
            "children: {Exit: {LoadLevel: {LevelName: 2_Title}, ReloadLevel: , LoadPrevLevel: , GoToOmbry: "
            "}}",
            "14_OracleV.0.3.");
        stage.Frames();
        // Neither stopped nor full speed, so a hook that resets time to 1 can be told from the
        // reload, which leaves 0.5 as it was.
        Time::SetScale(0.5f);
        std::optional<int> asked;
        float scale = 0;
        const Connection watch = Scenes::RequestedEvent.Connect([&](int scene) {
            asked = scene;
            scale = Time::Scale();
        });
        stage.Call("Exit/" + c.hook);
        // No frame runs between the call and this check, so the request has to be made inside the
        // call. ASSERT also guards the dereference below.
        ASSERT_TRUE(asked) << c.hook;
        EXPECT_EQ(Scenes::NameOf(*asked), c.scene) << c.hook;
        EXPECT_EQ(scale, c.scale) << c.hook;
    }
}

TEST(DeathPanel, ItsThreeWaysOutAreHeardAndARevivalFlashes) {
    Stage stage(R"(
children:
  Panel: {Ressurection: }
  Flashes: {RessurectionFlashContainer: {RessurectionFlash: Flash}, children: {Flash: {active: false}}}
)");
    stage.Frames();
    const Tally revived(Ressurection::RessurectionEvent), rebuilt(Ressurection::DontRessurectionEvent),
        lasersOff(Ressurection::DisableLaserEvent);
    stage.Call("Panel/Ressurection.OnDontRessurection");
    stage.Call("Panel/Ressurection.OnDisableLaser");
    // The other two ways out have been taken by now, and neither may set off the flash.
    EXPECT_FALSE(stage["Flashes/Flash"].IsActive());
    stage.Call("Panel/Ressurection.OnRessurection");
    EXPECT_TRUE(stage["Flashes/Flash"].IsActive());
    EXPECT_EQ(std::tuple(revived.count, rebuilt.count, lasersOff.count), std::tuple(1, 1, 1));
}

}  // namespace
}  // namespace test
