/*
 * Plays simulated fingers into the input events and onto the launch pad, and checks what comes
 * out. The touch tests count static InputManager events with tallies, or let swipes change the
 * time scale. The pad tests press at world points that OnScreen turns into screen points, then
 * read the avatar's position, velocity and the game state. A pad press runs in a fixed order: the
 * press places the avatar, the move sets the aim, and the release launches it.
 */
#include "arena.h"
#include "avatar/input_manager.h"
#include "avatar/start_zone.h"
#include "engine/input/input_feed.h"

namespace test {
namespace {

using drive::Finger;
using Tracks = InputManager::InputEventArgs;

TEST(TouchInput, ASecondFingerTakesOverTheTrackAndTheGateSilencesAll) {
    Stage stage("children: {InputManager: {InputManager: {}}}");
    drive::Hand hand(Stage::kFrame, [&] { stage.Frames(); });
    Tracks last;
    const Connection moves =
        InputManager::InputContinuesEvent.Connect([&](const Tracks& tracks) { last = tracks; });
    const Tally began(InputManager::InputBeganEvent), ended(InputManager::InputEndedEvent);

    hand.Down({100, 100});
    // A tenth of the screen width to the right reads as -0.1 on the y axis, so a swipe is measured
    // as a share of the screen, not in pixels.
    hand.Move({100 + Screen::Size().x / 10, 100});
    EXPECT_TRUE(Near(last.Swipe(), Vec3(0, -0.1f, 0)));

    hand.Down({500, 500}, Finger::Second);
    hand.Move({510, 500}, 0, Finger::Second);
    EXPECT_TRUE(last.MultiTouch);
    hand.Up();
    hand.Move({530, 500}, 0, Finger::Second);
    // Two presses and one lift give three begins and no end: lifting the first finger hands the
    // track to the one still down instead of closing it. The end comes when that finger lifts too.
    EXPECT_EQ(began.count, 3);
    EXPECT_EQ(ended.count, 0);
    // The track that was taken over starts where the second finger came down, and its old position
    // is that finger's previous point, 510, not the 530 it has just reached.
    EXPECT_EQ(last.StartPosition, Vec3(500, 500, 0));
    EXPECT_EQ(last.OldPosition, Vec3(510, 500, 0));
    EXPECT_FALSE(last.MultiTouch);
    hand.Up(Finger::Second);
    EXPECT_EQ(ended.count, 1);

    stage.Call("InputManager/InputManager.SetInputIsActiveFalse");
    hand.Tap(Vec2(100));
    // The sum was already 4, three begins and one end, so the tap after the gate closed added
    // neither.
    EXPECT_EQ(began.count + ended.count, 4);
}

TEST(TouchInput, SwipesWindTimeUpAndItRunsDownWithoutThem) {
    Arena arena("  Clock: {MoweTimeWithSwipe: {}}");
    arena.Launch();
    arena.Frames(60);
    // Sixty frames without a swipe bring the scale down to about 0.55. The single swipe below must
    // then lift it past normal speed, not merely back to it.
    EXPECT_NEAR(Time::Scale(), 0.55f, 0.02f);
    arena.hand.Swipe(drive::At(0.4f, 0.7f), drive::At(0.5f, 0.7f));
    EXPECT_GT(Time::Scale(), 1.3f);
    arena.Hub().GameState = State::Win;
    arena.Frames(2);
    // A win sets the scale to exactly 1 within two frames, whatever the swipe had wound it up to.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(TouchInput, AHardPressCountsFromSixOnADeviceThatFeelsIt) {
    // The limit itself counts: 6 raises the event and 5.9 does not. The last case presses just as
    // hard on a feed that reports no pressure, and nothing may come of it.
    const struct {
        bool feels;
        float pressure;
        int events;
    } cases[] = {{true, 6, 3}, {true, 5.9f, 0}, {false, 6, 0}};
    for (const auto& expected : cases) {
        Stage stage("children: {InputManager: {InputManager: {}}}");
        const Tally presses(InputManager::TDTouchEvent);
        Shared<InputFeed>().reportsPressure = expected.feels;
        Shared<InputFeed>().FingerDown(0, {100, 100}, expected.pressure);
        // Three frames give three events in the first case, so a hard press is reported anew on
        // each frame it lasts, not once when it lands.
        stage.Frames(3);
        EXPECT_EQ(presses.count, expected.events);
    }
}

TEST(LaunchPad, HoldsTheAvatarUnderThePressAndSendsItTowardTheRelease) {
    Arena arena;
    EXPECT_FALSE(arena["Vureru"].IsActive());
    arena.hand.Down(arena.OnScreen({-1, -3}));
    arena.hand.Move(arena.OnScreen({2, -3}), 0.5f);
    // The finger is now at x = 2, but the avatar stays where the press began. Later moves change
    // the aim, not the avatar's place.
    EXPECT_LT(Distance(arena.Position(), {-1, -3}), 0.01f);
    EXPECT_NEAR(arena.Get<Particles>("Stream").rate, 600, 1);
    EXPECT_NEAR(arena.Get<AudioSource>("PadSound").pitch, 0.8f, 0.01f);

    arena.hand.Up();
    // The aim runs from (-1, -3) to (2, -3), which is (3, 0). Only its direction counts: the
    // launch speed is kSpeed, not three times as much.
    EXPECT_LT(Distance(arena.Velocity(), {kSpeed, 0}), 0.01f);
    EXPECT_EQ(arena.Hub().GameState, State::Run);
    EXPECT_FALSE(arena["Pad"].IsActive());
    // The pad is already switched off here while its sound plays on, so the source must not go
    // silent along with the pad.
    EXPECT_TRUE(arena.Get<AudioSource>("PadSound").IsPlaying());
    EXPECT_EQ(Analytics::Get().Recorded("Level_Start").size(), 1u);
}

// The marker's arrow points from the avatar to the finger, less a quarter turn, even with no gap between
// them.
TEST(LaunchPad, TheArrowPointsTheWayOfTheFinger) {
    Arena arena;
    arena.hand.Down(arena.OnScreen({-1, -3}));
    arena.Frames();
    const Object& arrow = arena["Pad/Marker/Arrow"];
    // No gap counts as an angle of 0, which less a quarter turn is -90. DeltaAngle compares round
    // the circle, so 270 would pass as the same direction.
    EXPECT_NEAR(DeltaAngle(arrow.Euler().z, -90), 0, 0.01f);
    arena.hand.Move(arena.OnScreen({-1, -1}), 0.2f);
    // The finger is now straight above the press, at 90 degrees, which less the quarter turn
    // leaves 0.
    EXPECT_NEAR(DeltaAngle(arrow.Euler().z, 0), 0, 0.5f);
}

// The marker rides with the pad while the finger aims, and stays behind where the avatar set off.
TEST(LaunchPad, TheMarkerIsLeftWhereTheAvatarSetsOff) {
    Arena arena;
    arena.hand.Down(arena.OnScreen({-1, -3}));
    arena.hand.Move(arena.OnScreen({1, -3}), 0.2f);
    arena["Pad"].SetPosition({0.5f, -3.5f, 0});
    // The marker is looked up while it is still under the pad, since this path no longer leads to
    // it after the release.
    const Object& marker = arena["Pad/Marker"];
    // Shows that moving the pad did carry the marker away. Without this, the last check could pass
    // on a marker that had never left the press point.
    ASSERT_GT(Distance(Vec2(marker.Position()), {-1, -3}), 0.4f);
    arena.hand.Up();
    EXPECT_EQ(marker.Parent(), nullptr);
    EXPECT_LT(Distance(Vec2(marker.Position()), {-1, -3}), 0.01f);
}

// Only its own animation makes the pad ready, at every appearance.
TEST(LaunchPad, ItsReadinessIsNoSceneValue) {
    Stage stage;
    EXPECT_THAT(stage.ErrorOf("children:\n  Pad: {base: avatar/pad, StartZone: {CanLounch: true}}"),
                testing::HasSubstr("StartZone has no field 'CanLounch'"));
}

// Where the pad's sound stands is for the scene to say.
TEST(LaunchPad, ItsSoundStaysWhereTheSceneHasIt) {
    Arena arena("  Pad: {vars: {sound: Own}, children: {Own: {AudioSource: {}}}}\n");
    EXPECT_EQ(arena.Get<StartZone>("Pad").AS->Self().Parent(), &arena["Pad"]);
}

TEST(LaunchPad, IgnoresASecondFingerAndSendsAPlainTapUpward) {
    Arena arena;
    arena.hand.Down(arena.OnScreen({0, 3}));
    // While the press at (0, 3) is held, a tap on the avatar's start must not launch it, and
    // neither may lifting that press.
    arena.hand.Tap(arena.OnScreen(kStart));
    arena.hand.Up();
    EXPECT_EQ(arena.Hub().GameState, State::Lounch);

    arena.hand.Tap(arena.OnScreen(kStart));
    // A tap has no drag to take a direction from, so the avatar goes up, within 45 degrees to
    // either side.
    EXPECT_NEAR(Heading(arena.Velocity()), 90, 45);
}

TEST(LaunchPad, AMainObjectWithoutABodyIsPlacedButNotThrown) {
    Arena arena("  Dummy: {position: [0, 4]}\n");
    // The dummy has a position and nothing else, so the press can move it but the release has no
    // body to give a velocity. The launch event and the sound must still come.
    arena.Hub().SetOriginalGlitch(&arena["Dummy"]);
    const Tally launches(StartZone::GlitchLounchedEvent);
    arena.hand.Down(arena.OnScreen({-1, -3}));
    EXPECT_LT(Distance(Vec2(arena["Dummy"].Position()), {-1, -3}), 0.01f);
    arena.hand.Move(arena.OnScreen({1, -3}), 0.2f);
    arena.hand.Up();
    arena.Frames(2);
    EXPECT_EQ(launches.count, 1);
    EXPECT_TRUE(arena.Get<AudioSource>("PadSound").IsPlaying());
    // The sound no longer loops after the release, so it can run out by itself.
    EXPECT_FALSE(arena.Get<AudioSource>("PadSound").loop);
}

// Let go as the look of its death goes, the avatar would fall away from under the finger where gravity pulls
// it; a gravity well's pull is only for a flying one.
TEST(LaunchPad, AfterADeathTheAvatarIsHeldWhereItWasPutUntilTheRelease) {
    // Both pulls can reach the held avatar: the well at (0.5, -3) has a radius of 3, and the press
    // point (-1, -3) is 1.5 away from it.
    Arena arena(
        "  Down: {GravityChanger: {GlitchRigidbody: /Vureru, Speed: 1.5}}\n"
        "  Well: {tag: GravityModule, position: [0.5, -3], GravityModuleScript: {GravitiForce: 5, "
        "GravitiRadius: 3}}");
    arena.Launch();
    arena.Frames(3);
    arena.Avatar().BonusGlitch = Bonus::Death;
    arena.BringBackPad();
    ASSERT_EQ(arena.Hub().GameState, State::Lounch);

    arena.hand.Down(arena.OnScreen({-1, -3}));
    arena.hand.Move(arena.OnScreen({2, -3}), 1);
    EXPECT_LT(Distance(arena.Position(), {-1, -3}), 0.001f);
    // Zero velocity as well as an unchanged place: a speed gathered during the hold would
    // otherwise add to the launch checked below.
    EXPECT_EQ(arena.Velocity(), Vec2(0, 0));

    arena.hand.Up();
    EXPECT_LT(Distance(arena.Velocity(), {kSpeed, 0}), 0.01f);
}

TEST(LaunchPad, ADeathWhileAimingTakesTheAimAway) {
    Arena arena(Zone("Laser", "lethal", kStart));
    const Tally launches(StartZone::GlitchLounchedEvent);
    // The lethal zone lies on the press point, so placing the avatar there is what kills it, with
    // the finger still down.
    arena.hand.Down(arena.OnScreen(kStart));
    arena.Wait(0.2f);
    EXPECT_EQ(arena.Hub().GameState, State::Lose);
    EXPECT_FALSE(Object::FindByName("Stream"));
    EXPECT_FALSE(arena.Get<AudioSource>("PadSound").IsPlaying());
    // The finger lifts only after the death. With the aim already gone, this release must not
    // count as a launch.
    arena.hand.Up();
    EXPECT_EQ(launches.count, 0);
}

}  // namespace
}  // namespace test
