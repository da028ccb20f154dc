/*
 * Drives a simulated hand against small staged scenes, checking which objects it agrees to tap and
 * how long its gestures take. Refusals surface as drive::Failure with a readable reason, successes
 * as Done becoming active, and durations as unscaled game time.
 */
#include "hand/failure.h"
#include "support/stage.h"

namespace test {
namespace {

using drive::Hand;

TEST(Hand, TapsOnlyWhatAPlayerCouldReach) {
    Stage stage(R"(
children:
  Camera: {tag: MainCamera, position: [0, 0, -10], Camera: }
  Pad: {position: [0, -4]}
  Buried: {position: [0, 2.5]}
  Done: {active: false}
  Canvas:
    Canvas:
    children:
      Closed:
        active: false
        children:
          Ok: {Image: , Button: Done.active = true}
      Open:
        children:
          Ok:
            Widget: {size: 200}
            Image:
            Button: {click: Done.active = true}
            children:
              Label: {Text: Ok}
      Faded: {Widget: {at: [300, 0], size: 200, opacity: 0}, Image: , Button: Done.active = true}
      Away: {Widget: {at: [900, 0], size: 200}, Image: , Button: Done.active = true}
      Numb: {Widget: {at: [-300, 0], size: 200, touchable: false}, Image: , Button: Done.active = true}
      Under: {Widget: {at: [0, 480], size: 200}, Image: , Button: Done.active = true}
      Lid: {Widget: {at: [0, 480], size: 300}, Image: , Button: Done.active = true}
)");
    // Canvas offsets count from the centre: Away at x 900, 200 wide, starts at 800, past the 540
    // half-width of a 1080 screen. Lid shares Under's centre but is larger and comes later. Buried
    // is a world object, yet at y 2.5 it projects to 480 pixels above the centre, behind Lid.
    const std::pair<const char*, const char*> kRefused[] = {
        {"Closed/Ok", "hidden"},
        {"Faded", "hidden"},
        {"Away", "off the screen"},
        {"Numb", "not taking touches"},
        {"Under", "covered by Canvas/Lid"},
        {"Buried", "covered by Canvas/Lid"},
        {"Nothing", "no object"},
    };
    for (const auto& [path, reason] : kRefused) {
        EXPECT_THAT(std::bind_front(&Stage::Tap, &stage, path),
                    testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(reason)));
    }

    stage.Tap("Pad");
    // World y -4 lands at 192 when ten units span 1920 pixels: (-4 + 5) / 10 * 1920.
    EXPECT_NEAR(Input::Pointer().y, 192, 0.01);

    // This press stays held through both taps below, which must neither need a free hand nor
    // release it.
    stage.hand.Down(At(0.1f, 0.1f));
    for (const char* path : {"Ok", "Label"}) {
        // Reset each round, or the first tap's success would hide a failure of the second. Label
        // has no Button itself, so its tap must reach the parent Ok.
        stage["Done"].SetActive(false);
        stage.Tap(path);
        EXPECT_TRUE(stage["Done"].IsActive()) << path;
    }
    EXPECT_TRUE(stage.hand.IsDown());
}

TEST(Hand, IsNoFasterThanAPersonWhateverItIsAsked) {
    Stage stage;
    const auto secondsOf = [](const auto& gesture) {
        const float start = Time::UnscaledNow();
        gesture();
        return Time::UnscaledNow() - start;
    };
    EXPECT_GT(secondsOf([&] {
                  for (int i = 0; i < 20; ++i) stage.hand.Tap(At(0.5f, 0.5f));
              }),
              1.9f);

    // Starting at the bottom edge makes the next move exactly one unit long, so its shortest time
    // is 1 / kTopSpeed.
    stage.hand.Down(At(0.5f, 0));
    EXPECT_NEAR(secondsOf([&] { stage.hand.Move(At(0.5f, 1), 0.001f); }), 1 / Hand::kTopSpeed, Stage::kFrame);
    EXPECT_NEAR(secondsOf([&] { stage.hand.Move(At(0.5f, 0), 0.5f); }), 0.5f, 1e-3);
    EXPECT_EQ(Input::Pointer(), At(0.5f, 0));
}

}  // namespace
}  // namespace test
