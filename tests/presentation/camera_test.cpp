/*
 * Drives the main camera by raising game events on a staged level, then reads the view size, the
 * camera's position and the time scale. A shot begins with one event and ends with another, and
 * the waits between them give the camera the frames it needs to glide. ShowStage keeps its
 * avatar's component disabled, so the tests raise the avatar's cues themselves. Plain Stage scenes
 * cover a fight without a hub, the framing on several screen shapes, and a second camera that
 * draws its own layer.
 */
#include "bossfight/ring/ring_avatar.h"
#include "core/time/slow_time.h"
#include "engine/graphics/compositor.h"
#include "form/core.h"
#include "presentation/camera/main_camera.h"
#include "show_stage.h"

namespace test {
namespace {

TEST(MainCamera, EveryShotHasItsSizeAndSpeedOfTimeAndEndsExactlyAtHome) {
    const struct {
        // References, because the events are shared statics and a row must raise the very event
        // the camera listens to.
        Event<Vureru&>&start, &end;
        // The distance is the avatar's height in y, and it alone decides the win hit's view size:
        // 2 and 4.2 give 0.5, while 4/6 gives 2.75.
        float distance, size, timeScale;
    } shots[] = {
        {Vureru::StartWinHitEvent, Vureru::EndWinHitEvent, 2, 0.5f, 0.4f},
        {Vureru::StartWinHitEvent, Vureru::EndWinHitEvent, 4.0f / 6, 2.75f, 0.4f},
        {Vureru::StartWinHitEvent, Vureru::EndWinHitEvent, 4.2f, 0.5f, 0.4f},
        {Vureru::StartSuperIncenterEvent, Vureru::EndSuperIncenterEvent, 1, 0.5f, 0.4f},
        {Vureru::StartSuperIncenterEvent, Vureru::ExitSuperIncenterEvent, 1, 0.5f, 0.4f},
        {Vureru::StartSimpleHitEvent, Vureru::EndSimpleHitEvent, 1, 3.5f, 1},
        {Vureru::StartBouncingEvent, Vureru::EndBouncingEvent, 1, 3.5f, 1},
    };
    // One stage serves the whole table, so a row starts from what the row before it left behind.
    // The wait for home at the end of the loop is what gives the next shot a clean start.
    ShowStage stage;
    for (const auto& shot : shots) {
        SCOPED_TRACE(&shot - shots);
        stage["Vureru"].SetPosition({0, shot.distance, 0});
        stage.Raise(shot.start);
        stage.Wait(8);
        EXPECT_NEAR(ViewSize(), shot.size, 0.01f);
        EXPECT_NEAR(stage["Camera"].Position().y, shot.distance, 0.01f);
        // Compared exactly, unlike the size and position above: a glide may stop a hair short, but
        // the time scale has to be the very figure in the row.
        EXPECT_EQ(Time::Scale(), shot.timeScale);

        // No frame runs between this event and the next check, so time must be back at 1 at once,
        // while the camera still has its way home to travel. IsCameraHome compares with ==, so the
        // glide has to land on size 5 and (0, 0, -10), not just near them.
        stage.Raise(shot.end);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(stage.WaitUntil([] { return IsCameraHome(); }));
    }
}

TEST(MainCamera, OnlyTheFieldCamerasSuperZoomLooksPastTheFrame) {
    ShowStage stage;
    stage["Vureru"].SetPosition({-2.8f, 5, 0});
    stage.Raise(Vureru::StartWinHitEvent);
    stage.Wait(3);
    // The avatar at (-2.8, 5) lies beyond what the camera may centre on. The limit of 4.5 is the
    // home size 5 less a shot size of 0.5, and its width follows the aspect: at 1080 by 1920 that
    // is 4.5 * 0.5625, about 2.53 to the left.
    EXPECT_LT(Distance(Vec2(stage["Camera"].Position()), Vec2(-4.5f * Screen::Aspect(), 4.5f)), 0.01f);
    // Raised while the first shot is still on, so the second has to take over from it. The camera
    // now reaches the avatar's own height of 5, past the 4.5 that held it before, and the
    // backdrop's lens goes 2 higher still.
    stage.Raise(Vureru::StartSuperIncenterEvent);
    stage.Wait(3);
    EXPECT_NEAR(stage["Camera"].Position().y, 5, 0.01f);
    EXPECT_NEAR(stage["Backdrop/Lens"].Position().y, 7, 0.01f);
}

TEST(MainCamera, AZoneZoomsAgainOnceAHitZoomIsOverAndItsOwnTimeoutHasPassed) {
    ShowStage stage;
    // Not a mere question: a call raises the zone event itself, and when the answer is true a zoom
    // has really begun. The tally is made afresh on each call, before the event, so it counts
    // nothing from earlier attempts.
    const auto zoneZooms = [&] {
        const Tally zooms(MainCamera::StartZoom);
        SlowTime::SlowTimeEvent.Raise();
        return zooms.count > 0;
    };
    stage.Raise(Vureru::StartSimpleHitEvent);
    stage.Wait(1);
    // The hit's zoom is still on, so the zone must be turned away.
    EXPECT_FALSE(zoneZooms());
    stage.Raise(Vureru::EndSimpleHitEvent);
    stage.Wait(2);

    // This call also starts the zoom that the size and time checks below measure, hence an
    // assertion that stops the test if it was refused.
    ASSERT_TRUE(zoneZooms());
    stage.Wait(4);
    EXPECT_EQ(ViewSize(), 3.5f);
    EXPECT_EQ(Time::Scale(), 0.2f);
    SlowTime::ReturnTimeEvent.Raise();
    // Asked straight after the return, the zone is refused, and the refused attempt must leave no
    // trace: 2.6 seconds later the camera is exactly home and time runs at 1. Only then does the
    // same call succeed.
    EXPECT_FALSE(zoneZooms());
    stage.Wait(2.6f);
    EXPECT_TRUE(IsCameraHome());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(zoneZooms());
}

TEST(MainCamera, AZoneEnteredInAFrameSlowsTimeOnlyFromTheNext) {
    // The core's animation calls SlowTime_ at 0.05 seconds, so the zone is entered from inside a
    // frame, not between two frames as when a test raises the event. With SlowScale at 1, the 0.2
    // expected below is not the component's own figure.
    ShowStage stage(
        "Core: {SlowTime: {SendEvents: true, DeactiveInput: false, SlowScale: 1}, "
        "Animator: {states: {Wait: {length: 0.1, events: {0.05: SlowTime_}}}}}");
    // Must exist before the loop, which steps single frames so as to stop right after the one that
    // began the zoom. The limit on Time::Now() turns a zoom that never comes into a failed
    // assertion, not an endless loop.
    const Tally zooms(MainCamera::StartZoom);
    while (zooms.count == 0 && Time::Now() < 1) stage.Frames();
    ASSERT_GT(zooms.count, 0);
    EXPECT_EQ(Time::Scale(), 1);
    stage.Frames();
    EXPECT_EQ(Time::Scale(), 0.2f);
}

TEST(MainCamera, ACoreHitHoldsTimeAgainstTheShotsAndItsFlashEbbs) {
    ShowStage stage;
    Core::CoreHitedEvent.Raise();
    // Elsewhere this event puts time back to 1 at once. After a core hit it must not: a second
    // later the scale is still 0.2.
    stage.Raise(Vureru::EndWinHitEvent);
    stage.Wait(1);
    EXPECT_EQ(Time::Scale(), 0.2f);
    EXPECT_GT(stage.Get<ScreenOverlay>("Camera").intensity, 5);
    // By 3.5 seconds after the hit the hold is over and the overlay has reached exactly 0, not
    // merely a faint remainder.
    stage.Wait(2.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(stage.Get<ScreenOverlay>("Camera").intensity, 0);
}

TEST(MainCamera, ALossUndoesACloserHomeAndAfterAWinNothingZooms) {
    ShowStage stage("Camera/MainCamera.bGlitchPosZoom: true");
    GameManager::EnableGlitchPosZoomEvent.Raise();
    stage.Raise(Vureru::StartSimpleHitEvent);
    stage.Wait(1);
    stage.Raise(Vureru::EndSimpleHitEvent);
    // With the option set and the event raised, home is at size 3.5 instead of 5, though still
    // centred, since IsCameraHome checks the position too.
    EXPECT_TRUE(stage.WaitUntil([] { return IsCameraHome(3.5f); }));
    GameManager::LoseEvent.Raise();
    EXPECT_TRUE(stage.WaitUntil([] { return IsCameraHome(); }));

    GameManager::WinEvent.Raise();
    // The same event gave a view of 3.5 before, so finding the camera exactly home a second later
    // shows that the win made it deaf to the shot.
    stage.Raise(Vureru::StartSimpleHitEvent);
    stage.Wait(1);
    EXPECT_TRUE(IsCameraHome());
}

TEST(MainCamera, InFocusTheAvatarsShotsNoLongerMoveIt) {
    ShowStage stage;
    GameManager::Instance->SetOriginalGlitch(&stage["Vureru"]);
    SlowTime::GlitchFocusSlowTimeEvent.Raise();
    // Outside focus this event sends the camera home to size 5. Here the view is still near 2.5
    // two seconds later, and only the focus's own return event releases it.
    stage.Raise(Vureru::EndSimpleHitEvent);
    stage.Wait(2);
    EXPECT_NEAR(ViewSize(), 2.5f, 0.01f);
    SlowTime::GlitchFocusReturnTimeEvent.Raise();
    EXPECT_TRUE(stage.WaitUntil([] { return IsCameraHome(); }));
}

TEST(MainCamera, FollowsAFightWithoutAHubAndOutlivesItsTarget) {
    // A plain Stage with just a camera and a fighter: there is no GameManager object, so the
    // camera has to manage without one.
    Stage stage("children: {Camera: level/camera, Fighter: {position: [1, 1]}}");
    stage.Frames();
    BF_Glitch::StartWinHitEvent.Raise(stage["Fighter"]);
    Core::CoreHitedEvent.Raise();
    // Destroyed before a frame has passed since the shot began, so the camera must finish its move
    // to x = 1 without reading the target again.
    stage["Fighter"].Destroy();
    stage.Wait(1);
    EXPECT_NEAR(ViewSize(), 0.5f, 0.01f);
    EXPECT_NEAR(stage["Camera"].Position().x, 1, 0.01f);
    // The fighter is gone, and the event needs some living object to carry, so the camera passes
    // itself. The shot has to end whoever is named.
    BF_Glitch::EndWinHitEvent.Raise(stage["Camera"]);
    EXPECT_TRUE(stage.WaitUntil([] { return IsCameraHome(); }));
}

// A wide view is larger by as much as the form is drawn larger there, so that the form, and the interface's
// bands above and below it, take the same shares of the screen's height as on a phone; the launch stays on
// the pad's disc, which keeps to the bottom of the screen.
TEST(MainCamera, FramesTheFormAndThePadAlikeOnEveryShapeOfScreen) {
    // The aspects run from about 0.46 to 2.37. Only 1125 by 2436 falls below 0.5, so it alone
    // expects a share of 0.07, and the other four expect 0.08.
    const Resolution shapes[] = {{1080, 1920}, {1125, 2436}, {1000, 1000}, {1920, 1080}, {2560, 1080}};
    for (const Resolution& shape : shapes) {
        SCOPED_TRACE(format("{}x{}", shape.width, shape.height));
        Screen::SetLogicalSize(shape.width, shape.height);
        Stage stage("base: level/base");
        stage.Frames(2);
        const Camera& camera = *Camera::Main();
        const float formShare = stage["Shaker/Form"].LocalScale().y / camera.size;
        EXPECT_NEAR(formShare, Screen::Aspect() < 0.5f ? 0.07f : 0.08f, 1e-4f);
        // In the canvas's units, where the disc is 300 across.
        const float launch = camera.WorldToScreen(stage["Pad"].Position()).y;
        const float disc = stage.Get<Widget>("Pad/Canvas/Zone/Disc").ScreenCentre().y;
        // Dividing by the canvas scale turns pixels into canvas units, so one tolerance serves all
        // the shapes. 50 is a third of the disc's radius of 150.
        EXPECT_LT(std::abs(launch - disc) / Canvas::Scale(), 50);
    }
    // The screen size is static and outlives the stages, so it is put back for whatever test runs
    // next.
    Screen::SetLogicalSize(1080, 1920);
}

TEST(HighlightCamera, DrawsItsLayersApartInItsReplacementAndTracesOnlyThat) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], tag: MainCamera, Camera: {layers: [default]}}
  Highlight:
    position: [0, 0, -10]
    Camera: {depth: 1, layers: [backdrop]}
    HighlightCamera: {outlineMaterial: wire, replacementShader: flat}
  Box: {MeshRenderer: {mesh: box, material: flat, color: '#ff0000'}}
  Marked:
    layer: backdrop
    MeshRenderer: {mesh: box, material: dark, mark: marks/spring, color: '#0000ff'}
    Sprite: {color: [0, 1, 0, 0.5]})");
    // Writes the frame as one letter per command, picked by the command's variant index. The
    // letters must stay in the order of DrawCommand's alternatives, or the expected strings lose
    // their meaning. Only the list's address is returned, so its instances are read before the
    // next Compose.
    const auto drawn = [] {
        const DrawList& list = Shared<Compositor>().Compose();
        std::string order;
        for (const DrawCommand& command : list.Commands()) order += "CRSTMF[]"[command.index()];
        return std::pair(order, &list);
    };
    const auto [order, list] = drawn();
    EXPECT_EQ(order, "CRM[RMTF]");

    const MeshInstance& box = list->Instances()[0];
    const MeshInstance& marked = list->Instances()[1];
    EXPECT_EQ(box.face, Vec4(1, 0, 0, 1));
    EXPECT_EQ(marked.face, Vec4(1));  // the replacement's white, whatever its own colour and marking
    EXPECT_EQ(marked.mark, Vec4(0));
    EXPECT_EQ(marked.shading, 0);
    // The sprite's green is gone and only its opacity of 0.5 is left, multiplied into all four
    // channels of white: (0.5, 0.5, 0.5, 0.5).
    for (const FlatVertex& vertex : list->Vertices()) EXPECT_EQ(vertex.color, Vec4(0.5f));

    // Switches off the component but not the camera beside it: the bracketed pass is still drawn,
    // and only its closing F disappears.
    stage.Call("Highlight/HighlightCamera.enabled = false");
    EXPECT_EQ(drawn().first, "CRM[RMT]");
}

}  // namespace
}  // namespace test
