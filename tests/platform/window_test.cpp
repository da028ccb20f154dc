/*
 * Feeds the frame pacer made-up times, and the desktop controls made-up window events, and checks
 * what the game would see. No real clock is read for the pacer: the test moves its own time on to
 * the start of each slot. The controls get one event, then the stage runs a frame, and the touches
 * are read back as text.
 */
#include "platform/window/controls.h"
#include "platform/window/frame_pacer.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::FramePacer;

TEST(FramePacer, KeepsItsRateThroughJitterAndDoesNotRushAfterAStall) {
    const FramePacer::Clock::time_point begin;
    FramePacer pacer(begin);
    auto now = begin;
    const auto frame = [&](std::chrono::milliseconds work, int rate) {
        // The work ends at now + work, and the frame starts then or at its slot, whichever is
        // later.
        const auto slot = pacer.Next(now + work, rate);
        now = std::max(now + work, slot.start);
        return slot.seconds;
    };

    // A 20 ms frame overruns its 16.7 ms slot, but the 2 ms one after it makes up for that, so 60
    // frames still take one second.
    for (int i = 0; i < 60; ++i) EXPECT_NEAR(frame(i % 2 ? 2ms : 20ms, 60), 1.0 / 60, 1e-6);
    EXPECT_NEAR(std::chrono::duration<double>(now - begin).count(), 1, 1e-6);

    EXPECT_EQ(frame(1000ms, 60), FramePacer::kLongestFrame);
    const auto afterStall = now;
    EXPECT_NEAR(frame(1ms, 30), 1.0 / 30, 1e-6);
    // After the stall a 1 ms frame still waits out its whole slot of 33.3 ms instead of catching
    // up.
    EXPECT_GT(now - afterStall, 33ms);

    // A machine that cannot keep up must show as one: the game lowers its graphics on that.
    EXPECT_NEAR(frame(80ms, 60), 0.08, 1e-6);
}

// The picture is half size, between bars 230 points wide.
class DesktopControls : public testing::Test {
protected:
    void Send(const SDL_Event& event) {
        controls.Handle(event, platform::Letterbox({1000, 960}));
        stage.Frames();
    }
    void Mouse(Uint32 type, Uint8 button, int x, int y) {
        // The event is a union whose members all begin with the type, so setting it here lets it
        // be read whatever the kind.
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    static std::string Fingers() {
        std::string all;
        for (const Touch& touch : Input::Touches()) {
            all += format("({} {}{}{})", touch.position.x, touch.position.y,
                          touch.pressure >= 6 ? " hard" : "", touch.Lifted() ? " lifted" : "");
        }
        return all;
    }

    Stage stage;
    platform::Controls controls;
};

TEST_F(DesktopControls, TheMouseButtonsAreTwoFingersAndAHardPress) {
    // Window to picture: (280 - 230) * 2 = 100 across and 1920 - 860 * 2 = 200 up. The second
    // finger mirrors it through the centre, at 1080 - 100 and 1920 - 200.
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 280, 860);
    EXPECT_EQ(Fingers(), "(100 200)");
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 280, 860);
    EXPECT_EQ(Fingers(), "(100 200)(980 1720)");
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 330, .y = 860}});
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 330, 860);
    EXPECT_EQ(Fingers(), "(200 200 hard)(880 1720)");
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 330, 860);
    EXPECT_EQ(Fingers(), "(200 200)(880 1720)");
    // Letting go of the left button lifts both fingers, though the right one was not released.
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 330, 860);
    EXPECT_EQ(Fingers(), "(200 200 lifted)(880 1720 lifted)");
}

TEST_F(DesktopControls, TheBarsTakeNoPressButADragMayEndOnThem) {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 480);
    EXPECT_EQ(Fingers(), "");
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 480);

    // Finger events carry fractions of the window: 0.5 of 1000 is 500, and (500 - 230) * 2 = 540.
    // Lifting at 0 gives -460, outside the picture.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f, .windowID = 1}});
    EXPECT_EQ(Fingers(), "(540 1440)");
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0, .y = 0.25f, .windowID = 1}});
    EXPECT_EQ(Fingers(), "(-460 1440 lifted)");
}

TEST_F(DesktopControls, APressAfterLosingFocusIsANewTouch) {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480);
    // No button-up is sent, so the release has to come from here for the second press to count as
    // new.
    controls.ReleaseAll();
    stage.Frames(2);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480);
    EXPECT_TRUE(Input::PointerPressed());
}

}  // namespace
}  // namespace test
