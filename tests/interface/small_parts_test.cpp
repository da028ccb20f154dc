/*
 * Checks small interface components one at a time, each attached to a minimal object written as
 * scene text. Components that need a level are placed in one by LevelStage, the others stand on a
 * plain Stage. The tests raise the static events or move the finger, and then read the state of
 * the objects.
 */
#include "core/death_hooks.h"
#include "interface/level_stage.h"

namespace test {
namespace {

// The share's worth is set to an unusual 35 on the GameManager, so a figure fixed in the label or
// the component would not pass.
TEST(GetPointsText, ShowsWhatAShareIsWorth) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, R"(
children:
  Points: {base: ui/label, GetPointsText: {text: .}}
set: {Hub/GameManager.ShareScreenCost: 35}
)");
    EXPECT_EQ(stage.Get<Text>("Points").text, "+35");
}

// Under the finger, the cube takes the form's turn as each frame ends, so each picture shows the turn that
// the form had when the frame before it ended.
TEST(InterfaceCube, TakesTheFormsTurnAsEachFrameEnds) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, "children: {TurnCube: interface/turn_cube}");
    stage.Launch();
    const Object& cube = stage["TurnCube/Cube"];
    const Object& form = stage["Shaker/Form"];
    std::vector<std::pair<Quat, Quat>> drawn;
    stage.engine.draw = [&] { drawn.emplace_back(cube.Rotation(), form.Rotation()); };
    stage.hand.Down(At(0.2f, 0.6f));
    stage.hand.Move(At(0.8f, 0.6f), 0.3f);
    // The hook refers to locals that are destroyed before the stage, so it is taken off before any
    // later frame can call it.
    stage.engine.draw = nullptr;
    stage.hand.Up();
    int turning = 0;
    for (size_t frame = 2; frame < drawn.size(); ++frame) {
        EXPECT_LT(Angle(drawn[frame].first, drawn[frame - 1].second), 0.01f) << frame;
        // Counts the frames in which the form really turned. Without this, a form at rest would
        // satisfy the comparison above in each frame.
        if (Angle(drawn[frame].second, drawn[frame - 1].second) > 0.1f) ++turning;
    }
    EXPECT_GT(turning, 3);
}

// The scale is the screen's width over height, divided by 9/16 and capped at 1: 1080 / 2400 is
// 0.45, and 0.45 / 0.5625 is 0.8. A wide screen is not enlarged, and depth keeps its scale.
TEST(FitContainer, ShrinksOnlyWhatIsNarrowerThanNineBySixteen) {
    for (const auto& [width, height, scale] :
         {std::tuple{1080, 2400, 0.8f}, {1080, 1920, 1.0f}, {1600, 900, 1.0f}}) {
        SCOPED_TRACE(height);
        Stage stage;
        Screen::SetLogicalSize(width, height);
        stage.Open("children: {Panel: {FitContainer: {rectTransform: .}}}");
        stage.Frames(2);
        EXPECT_FLOAT_EQ(stage["Panel"].LocalScale().x, scale);
        EXPECT_FLOAT_EQ(stage["Panel"].LocalScale().z, 1);
    }
}

TEST(DisableLaserContainer, ShowsItsObjectOnceTheLasersGoOff) {
    Stage stage(R"(
children:
  Holder: {DisableLaserContainer: {DisableLaser: /Sign}}
  Sign: {active: false}
)");
    stage.Frames(2);
    EXPECT_FALSE(stage["Sign"].IsActive());
    Ressurection::DisableLaserEvent.Raise();
    EXPECT_TRUE(stage["Sign"].IsActive());
}

TEST(SetPrevAnimBoolOnEnable, RestoresWhatASuperLoadSawUntilADeath) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, R"(
children:
  Lamp:
    Animator: {parameters: {Lit: false}, states: {Idle: {length: 1}}}
    SetPrevAnimBoolOnEnable: {animator: ., BoolName: Lit}
)");
    Animator& lamp = stage.Get<Animator>("Lamp");
    // Hides and shows the object, then lets a frame pass before reading. The same steps give true
    // before the death and false after it.
    const auto litWhenShownAgain = [&] {
        stage["Lamp"].SetActive(false);
        stage["Lamp"].SetActive(true);
        stage.Frames();
        return lamp.GetBool("Lit");
    };
    stage.Launch();
    lamp.SetBool("Lit", true);
    InterfaceCanvas::StartLoadSuperInCenterEvent.Raise();
    InterfaceCanvas::ExitLoadSuperInCenterEvent.Raise();
    EXPECT_TRUE(litWhenShownAgain());
    stage.Die();
    EXPECT_FALSE(litWhenShownAgain());
}

}  // namespace
}  // namespace test
