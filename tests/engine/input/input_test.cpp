/*
 * Raw finger and key events go into the shared feed, and each frame of the stage turns them into
 * the state that Input reports. Events that arrive together are spread over frames where needed,
 * so that a press and its release can both be seen. A test therefore has to run a frame between
 * feeding and reading.
 */
#include "engine/input/input_feed.h"
#include "support/stage.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class InputTest : public testing::Test {
protected:
    // Runs a frame before it reads, so each call uses one up even when nothing was fed.
    std::vector<TouchPhase> NextPhases() {
        stage.Frames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }

    Stage stage{"children: {}"};
    InputFeed& feed = Shared<InputFeed>();
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeenWhole) {
    for (const Vec2& point : {Vec2(10, 20), Vec2(30, 40)}) {
        feed.FingerDown(0, point);
        feed.FingerUp(0, point);
    }
    // The four events fed at once take four frames: Began, Ended, Began, Ended.
    for (const Vec2& point : {Vec2(10, 20), Vec2(30, 40)}) {
        EXPECT_THAT(NextPhases(), ElementsAre(Began));
        EXPECT_TRUE(Input::PointerPressed());
        EXPECT_THAT(NextPhases(), ElementsAre(Ended));
        EXPECT_TRUE(Input::PointerReleased());
        EXPECT_EQ(Input::Pointer(), point);
    }
    EXPECT_THAT(NextPhases(), IsEmpty());
}

TEST_F(InputTest, FingersKeepTheirOrderAndThePointerFollowsTheOldest) {
    feed.FingerDown(7, {1, 1});
    feed.FingerDown(3, {2, 2});
    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));
    // A change of pressure alone is no movement, so this finger stays Stationary. Finger 7 stays
    // ahead of 3 because it came down first.
    feed.FingerMove(7, {1, 1}, 6);
    feed.FingerMove(3, {5, 5});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Moved));
    EXPECT_EQ(Input::Touches()[0].pressure, 6);
    feed.FingerUp(7, {1, 1});
    EXPECT_THAT(NextPhases(), ElementsAre(Ended, Stationary));
    feed.ReleaseAll();
    EXPECT_THAT(NextPhases(), ElementsAre(Cancelled));
    EXPECT_EQ(Input::Pointer(), Vec2(5, 5));
    feed.FingerUp(3, {5, 5});
    EXPECT_THAT(NextPhases(), IsEmpty());
}

TEST_F(InputTest, AShortKeyStrokeLastsAFrameAndDrivesItsAxis) {
    Input::BindAxis("Use", Key::E);
    feed.KeyDown(*KeyNamed("E"));
    feed.KeyDown(Key::Down);
    feed.KeyDown(Key::S);
    feed.KeyUp(Key::E);
    stage.Frames();
    EXPECT_TRUE(Input::Pressed(Key::E));
    EXPECT_EQ(Input::Axis("Use"), 1);
    stage.Frames();
    EXPECT_TRUE(Input::Released(Key::E));
    // S is still held, but Pressed is true only in the frame where the key went down.
    EXPECT_FALSE(Input::Pressed(Key::S));
    EXPECT_EQ(Input::Axis("Use"), 0);
    // Down and S both pull this axis the same way, yet it stops at -1.
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    EXPECT_EQ(KeyNamed("PadSelect"), Key::PadSelect);
    EXPECT_EQ(KeyNamed("F13"), std::nullopt);
}

}  // namespace
}  // namespace test
