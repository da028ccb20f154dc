/*
 * Checks the ways a player steers besides the swipe, and the setters and hooks that scenes call on
 * the avatar. The tests write raw input into the shared InputFeed, or call a component by its path
 * in the scene, and then run frames so that the components can react before the result is read.
 */
#include "arena.h"
#include "avatar/input_manager.h"
#include "avatar/remote_control.h"
#include "engine/input/input_feed.h"
#include "interface/level_stage.h"

namespace test {
namespace {

using Setting = UpgradeManager::AdditionalUpgrades;

// The finger rests for two frames before it lifts, so the press is seen as held, and two more let
// the lift be handled. The last argument of FingerDown is the pressure.
void PressHard(Stage& stage, Vec2 at) {
    Shared<InputFeed>().reportsPressure = true;
    Shared<InputFeed>().FingerDown(0, at, 7);
    stage.Frames(2);
    Shared<InputFeed>().FingerUp(0, at);
    stage.Frames(2);
}

TEST(HardPress, OpensTheAbilityMenuOnceIfThePlayerWantsIt) {
    // In the third row the player wants the menu, but a charge for the super strike is under way
    // and the press must be ignored.
    const struct {
        bool wanted, charging, opens;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(format("wanted {}, charging {}", expected.wanted, expected.charging));
        LevelStage stage;
        LoadSave::SaveInt(Keys::kUnlokcedLevel, 34);
        LoadSave::SaveInt("AbilitiesPanelTutorial", 1);
        // The wish is written also when it is false, and before the level opens, so the scene
        // starts with the setting of its own row.
        UpgradeManager::SetAdditionalUpgradesVector(Setting::ThreeDTouchOn, expected.wanted);
        stage.OpenLevel();
        stage.Launch();
        ASSERT_TRUE(stage.Shown("OpenAbilities/HardPress"));
        if (expected.charging) InterfaceCanvas::StartLoadSuperInCenterEvent.Raise();
        PressHard(stage, At(0.5f, 0.8f));
        EXPECT_EQ(stage.Shown("AbilityMenu"), expected.opens);
        // The hint stands before the press in all three rows, even where the player does not want
        // the menu, and goes only if the menu has opened.
        EXPECT_EQ(stage.Shown("OpenAbilities/HardPress"), !expected.opens);
        EXPECT_EQ(stage.Hub().GameState, expected.opens ? State::Bonuse : State::Run);
    }
}

TEST(SensorReadouts, ShowPressureAndTiltAndAStickMovesItsObject) {
    Stage stage(R"(children:
  InputManager: {InputManager: {}}
  Pressure: {Widget: {}, Text: {}, ForceTouchTest: {text: .}}
  Tilt: {Widget: {}, Text: {}, Giro: {text: .}}
  Switches: {OnOffInputManager: {}}
  Lift: {VerticalStickMowe: {K: 0.5}})");
    Shared<InputFeed>().reportsPressure = true;
    Shared<InputFeed>().attitude = AngleAxis(30, kUp);
    Shared<InputFeed>().FingerDown(0, {100, 100}, 2.5f);
    stage.Frames(2);
    EXPECT_EQ(stage.Get<Text>("Pressure").text, "2.5 True");
    EXPECT_NEAR(std::stof(stage.Get<Text>("Tilt").text), 0.5f, 0.001f);
    Shared<InputFeed>().FingerUp(0, {100, 100});
    stage.Frames(2);
    // Read after two frames with no finger, so that it is the settled text and not the one from
    // the moment of the lift.
    const std::string lifted = stage.Get<Text>("Pressure").text;
    stage.Frames(3);
    EXPECT_EQ(stage.Get<Text>("Pressure").text, lifted) << "with no finger it keeps the last reading";

    const float from = stage["Lift"].LocalPosition().y;
    Shared<InputFeed>().KeyDown(Key::Up);
    stage.Frames(30);
    Shared<InputFeed>().KeyUp(Key::Up);
    stage.Frames(1);
    // The key is held for 30 frames and each adds K, here 0.5, which makes 15 units. The margin
    // allows one frame's step more or less, as a press or a lift may count a frame sooner or
    // later, plus rounding.
    EXPECT_NEAR(stage["Lift"].LocalPosition().y - from, 30 * 0.5f, 0.5f + 0.001f);

    const Tally began(InputManager::InputBeganEvent);
    stage.Call("Switches/OnOffInputManager.OffInputManager");
    stage.hand.Tap(Vec2(200));
    // With the gate off the tap must not be announced at all. The same tap after switching it on
    // gives a count of 1, which shows that the first was held back and not merely late.
    EXPECT_EQ(began.count, 0);
    stage.Call("Switches/OnOffInputManager.OnInputManager");
    stage.hand.Tap(Vec2(200));
    EXPECT_EQ(began.count, 1);
}

TEST(SensorReadouts, TheGateSwitchWithoutAnInputManagerDoesNothing) {
    Stage stage("children: {Switches: {OnOffInputManager: {}}}");
    stage.Call("Switches/OnOffInputManager.OffInputManager");
    stage.Frames();
    EXPECT_FALSE(Object::FindComponent<InputManager>());
}

TEST(AvatarSetters, NameTheMainAvatarAndItsShotDelay) {
    Arena arena(
        "  Second: {base: avatar/vureru, Vureru: {LaunchAndCrazyGlitch: Lounched}}\n"
        "  Setters: {SetGlirchInGameManager: {Vureru: Vureru}, SetGlitchHitInCenterDelay: {glitch: Second, "
        "HitInCenterDelay: 1.5}}\n");
    // Each setter has to reach the avatar it names: Second gets 1.5 from the scene data, while the
    // other keeps 0.6.
    EXPECT_EQ(arena.Get<Vureru>("Second").HitInCenterDelay, 1.5f);
    EXPECT_EQ(arena.Get<Vureru>("Vureru").HitInCenterDelay, 0.6f);
    // Second holds the role before Set is called. Without that the check after it would pass even
    // if Set did nothing.
    ASSERT_EQ(arena.Hub().OriginalGlitch(), &arena["Second"]) << "a launched avatar claims the role";
    arena.Call("Setters/SetGlirchInGameManager.Set");
    arena.Frames(2);
    EXPECT_EQ(arena.Hub().OriginalGlitch(), &arena["Vureru"]);
}

TEST(AvatarHooks, HideOrChangeTheFlightAfterAWhileAndTheIdleOnesChangeNothing) {
    Arena arena;
    arena.Call("Vureru/Vureru.SetLaunchAndCrazy(0.2, Lounched)");
    arena.Wait(0.3f);
    EXPECT_FALSE(arena.Avatar().IsLaunched()) << "only a launched avatar is changed";

    arena.Launch();
    arena.Call("Vureru/Vureru.A(true)");
    arena.Call("Vureru/Vureru.CloneGlitch(3)");
    arena.Frames(2);
    EXPECT_EQ(arena.Avatars().size(), 1u);
    EXPECT_EQ(arena.Avatar().BonusGlitch, Bonus::Non);
    EXPECT_EQ(arena.Avatar().ClassGlitch, Class::Original);

    // Crazy would last 0.5 s.
    InterfaceCanvas::CrazyBonuseEvent.Raise();
    // The two delays start together and both run inside the 0.5 s of Crazy. At 0.1 s nothing has
    // changed; at 0.3 s the change due at 0.2 has ended Crazy, which would not have ended by
    // itself yet; at 0.5 s the hiding due at 0.4 has happened.
    arena.Call("Vureru/Vureru.SetLaunchAndCrazy(0.2, Lounched)");
    arena.Call("Vureru/Vureru.DisableGlitch(0.4)");
    arena.Wait(0.1f);
    EXPECT_TRUE(arena.Avatar().IsCrazy());
    arena.Wait(0.2f);
    EXPECT_FALSE(arena.Avatar().IsCrazy());
    EXPECT_TRUE(arena.Avatar().IsLaunched());
    EXPECT_TRUE(arena["Vureru"].IsActive());
    arena.Wait(0.2f);
    EXPECT_FALSE(arena["Vureru"].IsActive());
}

TEST(RemoteControls, SceneDataCarriesThemAndTheFocusMovesBetweenSelectors) {
    Stage stage;
    // Added before the scene opens, since both animators name this machine.
    stage.AddFile("animations/selector", "parameters: {End: false}\nstates: {Idle: {}}");
    stage.Open(R"(children:
  Screen: {AppleTVEvents: {Events: [{EventButton: Menu, EventAction: Press, SelfDisable: true}]}}
  Switch: {AppleTVEventsSetDisable: {appleTVEvents: Screen}}
  Stick: {AppleTVSticEvent: {DeadLimit: 0.2, Events: [{EventButton: TopSwipe, ReleaseEventAction: Non}]}}
  Focus:
    AppleTVInerfaceEvent:
      InterfaceObjects:
        - {Selector: First, SwipeEvents: [{Direction: Right, SelectObject: 1}]}
        - {Selector: Second, Pos: [1, 0], Radius: 0.5}
    children:
      First: {Animator: {machine: selector, enabled: false}}
      Second: {Animator: {machine: selector, enabled: false}}
  Pads: {ActiveIfGamePadConnected: {}, SelfDisableOnAppleTV: {}, SkipSceneForAppleTV: {}}
  Label: {Widget: {}, Text: {}, SetColorOnAppleTV: {text: ., color: white}, SetTransformForAppleTV: {}, RectTransformMoweStick: {}})");
    stage.Frames(3);
    stage.Call("Switch/AppleTVEventsSetDisable.DisableAppleTVEvents");
    EXPECT_FALSE(stage.Get<AppleTVEvents>("Screen").IsEnabled());
    stage.Call("Switch/AppleTVEventsSetDisable.EnableAppleTVEvents");
    EXPECT_TRUE(stage.Get<AppleTVEvents>("Screen").IsEnabled());

    auto& entries = stage.Get<AppleTVInerfaceEvent>("Focus").InterfaceObjects;
    Animator &first = stage.Get<Animator>("Focus/First"), &second = stage.Get<Animator>("Focus/Second");
    // Both start with End set, so that activating an entry shows as a change to false.
    first.SetBool("End", true);
    second.SetBool("End", true);
    // Activating the second entry from the first clears End on the second, leaves it set on the
    // first, enables both animators and remembers where the focus came from. The call hands back
    // the entry itself.
    EXPECT_EQ(&entries[1].Acticate(&entries[0]), &entries[1]);
    EXPECT_EQ(entries[1].GetPrev(), &entries[0]);
    EXPECT_TRUE(first.IsEnabled() && second.IsEnabled());
    EXPECT_TRUE(first.GetBool("End"));
    EXPECT_FALSE(second.GetBool("End"));
    EXPECT_EQ(&entries[1].Deacticate(&entries[0]), &entries[1]);
    EXPECT_TRUE(first.GetBool("End") && second.GetBool("End"));
    // No previous entry is allowed: the focus then starts here and GetPrev gives null.
    EXPECT_EQ(entries[0].Acticate(nullptr).GetPrev(), nullptr);
    EXPECT_FALSE(first.GetBool("End"));
}

}  // namespace
}  // namespace test
