/*
 * Lays out small scenes written as text and compares widget sizes, centres and positions with
 * figures worked out by hand. Most of the widget tests share kPanel, a hidden panel whose children
 * depend on its rectangle, so a change to it moves their expected numbers too. Frames are run
 * where activation, text fitting or a camera has to catch up.
 */
#include "support/stage.h"

namespace test {
namespace {

using testing::HasSubstr;

// The argument is expanded again in the failure message, so it must give the same value each time
// it is read.
#define EXPECT_AT(actual, x, y) \
    EXPECT_LT(Distance(Vec2(actual), Vec2(x, y)), 0.01f) << Vec2(actual)[0] << ", " << Vec2(actual)[1]

constexpr auto kPanel = R"(
children:
  Canvas:
    Canvas:
    children:
      Panel:
        active: false
        Widget: {anchor: top-right, pivot: top-right, at: [-40, -60], size: [400, 200]}
        children:
          Group:
            children:
              Corner: {Widget: {anchor: bottom-left, at: [10, 20], size: 50}}
          Inset: {Widget: {anchor: fill, margin: [10, 20, 30, 40]}}
          Label: {Text: {text: 一二三, size: 50}, FitToText: {enabled: false}}
)";

TEST(Widget, IsLaidOutEvenWhileHiddenAndFollowsItsParentAtOnce) {
    Stage stage(kPanel);
    Widget& corner = stage.Get<Widget>("Canvas/Panel/Group/Corner");
    Widget& inset = stage.Get<Widget>("Canvas/Panel/Inset");
    // On a canvas of 1080 x 1920 the panel spans x 640 to 1040 and y 1660 to 1860. Group names no
    // widget, yet Corner is measured from the panel's bottom left: 640 + 10, 1660 + 20.
    EXPECT_AT(corner.ScreenCentre(), 650, 1680);
    // Margins run left, bottom, right, top: 400 - 10 - 30 by 200 - 20 - 40, with the centre at 640
    // + 10 + 180 and 1660 + 20 + 70.
    EXPECT_AT(inset.Size(), 360, 140);
    EXPECT_AT(inset.ScreenCentre(), 830, 1750);

    stage.Get<Widget>("Canvas/Panel").SetSizeDelta({600, 300});
    EXPECT_AT(corner.ScreenCentre(), 450, 1580);
    EXPECT_AT(inset.Size(), 560, 240);
    EXPECT_AT(stage.Get<Widget>("Canvas/Panel/Label").Size(), 600, 300);
}

TEST(Widget, MovingTheObjectAndMovingTheWidgetAgree) {
    Stage stage(kPanel);
    Object& panel = stage["Canvas/Panel"];
    // Local position runs from the canvas centre to the pivot: (1040, 1860) - (540, 960).
    EXPECT_AT(panel.LocalPosition(), 500, 900);
    panel.SetLocalPosition({400, 800, 0});
    panel.SetActive(true);
    stage.Frames();
    EXPECT_AT(panel.Get<Widget>()->At(), -140, -160);
    stage.Call("Canvas/Panel/Widget.at.x = 0");
    EXPECT_AT(panel.LocalPosition(), 540, 800);
}

TEST(Widget, ACopyStandsWhereItsOriginalDoes) {
    Stage stage(kPanel);
    Object& copy = stage["Canvas/Panel"].Copy(&stage["Canvas"]);
    EXPECT_AT(copy.Find("Group/Corner")->Get<Widget>()->ScreenCentre(), 650, 1680);
    EXPECT_AT(copy.Find("Inset")->Get<Widget>()->ScreenCentre(), 830, 1750);
    copy.Get<Widget>()->SetSizeDelta({100, 100});
    EXPECT_AT(copy.Find("Label")->Get<Widget>()->Size(), 100, 100);
}

TEST(Widget, CanFitItsText) {
    Stage stage(kPanel);
    stage["Canvas/Panel"].SetActive(true);
    stage.Get<FitToText>("Canvas/Panel/Label").SetEnabled(true);
    Text& text = stage.Get<Text>("Canvas/Panel/Label");
    // The fit changes the width alone: three, then four characters of 50, while the panel's height
    // of 200 stays.
    EXPECT_AT(text.GetWidget().Size(), 150, 200);
    text.text += "四";
    stage.Frames();
    EXPECT_AT(text.GetWidget().Size(), 200, 200);
    EXPECT_EQ(text.Arranged().LineCount(), 1);
}

TEST(Widget, AnUnknownAnchorIsRefused) {
    EXPECT_THAT(Stage().ErrorOf("children: {A: {Widget: {anchor: middle}}}"), HasSubstr("top-left"));
}

TEST(Canvas, HoldsTheWholeReferenceOnEveryScreenInBothSpaces) {
    const struct {
        int width, height;
        Vec2 canvas;
    } screens[] = {{540, 1200, {1080, 2400}}, {720, 960, {1440, 1920}}, {1920, 1080, {3413.333f, 1920}}};
    // The smaller of the two ratios to 1080 x 1920 sets the scale: 1920 x 1080 gives min(1.78,
    // 0.5625), so the canvas is 1920 / 0.5625 = 3413.3 wide.
    for (const auto& [width, height, canvas] : screens) {
        Stage stage;
        Screen::SetLogicalSize(width, height);
        stage.Open(R"(
children:
  Flat: {Canvas: {}, children: {Corner: {Widget: {anchor: top-right}}}}
  Near: {Canvas: {space: camera}, children: {Corner: {Widget: {anchor: top-right}}}}
  Camera: {tag: MainCamera, position: [1, 2, -10], Camera: {size: 5}}
)");
        EXPECT_AT(stage.Get<Widget>("Flat").Size(), canvas.x, canvas.y);
        EXPECT_AT(stage["Flat/Corner"].Position(), width, height);
        Camera& camera = stage.Get<Camera>("Camera");
        EXPECT_AT(camera.WorldToScreen(stage["Near/Corner"].Position()), width, height);
        camera.size = 2;
        stage.Frames();
        EXPECT_AT(camera.WorldToScreen(stage["Near/Corner"].Position()), width, height);
    }
}

}  // namespace
}  // namespace test
