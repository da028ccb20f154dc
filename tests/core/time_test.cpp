/*
 * Plays an open level with slow-time zones and the components that ease, stop or pause time, and
 * reads the outcome from Time::Scale(). The fixture opens and launches the level, so a test starts
 * in running play. Zones, the pause menu and the eases all act on that one scale, and the tests
 * take them singly and together: a zone's slowness has to give way to the menu and come back after
 * it.
 */
#include "core/hub_stage.h"
#include "interface/menus/pause_menu.h"

namespace test {
namespace {

// A stand-in for the avatar, which stays where it is put.
constexpr std::string_view kField = R"(
  Camera: {position: [0, 0, -10], tag: MainCamera, Camera: }
  Ball: {position: [0, 4], layer: avatar, SphereCollider: 0.01, Body: {kinematic: true}}
  Soft: time/zone
  Hard: {base: time/hard_zone, position: [10, 0]}
  Switched: {base: time/switched_zone, position: [0, -3]}
  Drama: {SlowTime: {SlowScale: 0.1}, StopTime: , PublicSetPause: , PublicStopSlowTimeCoroutines: {slowTime: .}}
)";

class TimeControl : public ::testing::Test, public HubStage {
protected:
    TimeControl() {
        OpenLevel("11_OracleV.0.1.", "", kField);
        Launch();
    }

    // Puts the ball down at once and gives the zones 0.2 s to act before reading the scale, so the
    // result holds for a ball at rest.
    float ScaleAt(float x, float y = 0) {
        (*this)["Ball"].SetPosition({x, y, 0});
        Wait(0.2f);
        return Time::Scale();
    }
};

// At 0.5 from the centre the soft zone gives 0.7, half-way between its 0.4 and full speed; the
// hard zone around x = 10 still gives 0.4 at 0.9 from its centre.
TEST_F(TimeControl, ZonesSlowTimeAndGiveItBack) {
    EXPECT_FLOAT_EQ(ScaleAt(0), 0.4f);
    EXPECT_FLOAT_EQ(ScaleAt(0.5f), 0.7f);
    EXPECT_FLOAT_EQ(ScaleAt(5), 1);
    EXPECT_FLOAT_EQ(ScaleAt(10.9f), 0.4f);
    EXPECT_FLOAT_EQ(ScaleAt(5), 1);
}

TEST_F(TimeControl, AZoneIgnoresACrazyAvatarAndStillLetsGoAfterwards) {
    ScaleAt(0);
    Raise(Vureru::EnabledCrazyGlitchEvent, avatar);
    EXPECT_FLOAT_EQ(ScaleAt(0), 1);
    Raise(Vureru::DisaledCrazyGlitchEvent, avatar);
    EXPECT_FLOAT_EQ(ScaleAt(0), 0.4f);
    EXPECT_FLOAT_EQ(ScaleAt(5), 1);
}

// Told of the end of a crazy flight that began before it listened, a zone counts one crazy avatar too few.
TEST_F(TimeControl, AZoneCountsCrazyAvatarsByWhatItHears) {
    Raise(Vureru::DisaledCrazyGlitchEvent, avatar);
    Raise(Vureru::EnabledCrazyGlitchEvent, avatar);
    EXPECT_FLOAT_EQ(ScaleAt(0), 0.4f);
}

// The veil rises to its opacity as the zone comes on, and one that is already above it is left alone.
TEST_F(TimeControl, ASwitchedZonesVeilOnlyRisesAsItComesOn) {
    Call("Switched/OnOffTimeTrigeer.Switch");
    Wait(2);
    Shape& veil = Get<Shape>("Switched/Disc");
    EXPECT_LE(veil.color.a, 0.01f);
    // Switched off, the veil is near 0. Set to 0.5 by hand it is above the zone's own opacity, so
    // switching on must not pull it down.
    veil.color.a = 0.5f;
    Call("Switched/OnOffTimeTrigeer.Switch");
    Wait(2);
    EXPECT_EQ(veil.color.a, 0.5f);
}

TEST_F(TimeControl, ATouchSwitchesAZoneOffAndOn) {
    EXPECT_FLOAT_EQ(ScaleAt(0, -3), 0.4f);
    const Vec2 zone = Camera::Main()->WorldToScreen({0.5f, -3, 0});
    hand.Tap(zone);
    EXPECT_FLOAT_EQ(ScaleAt(0, -3), 1);
    hand.Tap(zone);
    EXPECT_FLOAT_EQ(ScaleAt(0, -3), 0.4f);
}

TEST_F(TimeControl, ThePauseMenuStopsPlayEvenInsideAZone) {
    ScaleAt(0);
    Raise(MenuPanelScript::MenuPanelOpenEvent);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(InputIsOn());
    Raise(MenuPanelScript::MenuPanelCloseEvent);
    Wait(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
    EXPECT_TRUE(InputIsOn());
}

TEST_F(TimeControl, LeavingAZoneWhileTheMenuOpensResumesAtFullSpeed) {
    ScaleAt(0);
    Raise(MenuPanelScript::MenuPanelOpenEvent);
    // The ball leaves while the scale is on its way to 0, so the menu must not give back the 0.4
    // it found on opening.
    ScaleAt(5);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    Raise(MenuPanelScript::MenuPanelCloseEvent);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeControl, ReopeningTheMenuOnItsWayBackLosesNoSpeed) {
    Raise(MenuPanelScript::MenuPanelOpenEvent);
    Wait(1);
    Raise(MenuPanelScript::MenuPanelCloseEvent);
    // Opened again while the scale is still rising: that half-way value must not be taken for the
    // speed to return to.
    Raise(MenuPanelScript::MenuPanelOpenEvent);
    Wait(1);
    Raise(MenuPanelScript::MenuPanelCloseEvent);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeControl, SlowTimeArrivesExactlyAndGivesInputBack) {
    Call("Drama/SlowTime.SlowTime_");
    Wait(3);
    // An exact comparison: the ease has to end on its target, not near it.
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_FALSE(InputIsOn());
    Call("Drama/SlowTime.ReturnTime_");
    Wait(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(InputIsOn());
}

// Like the hub, an ease takes the input of the object named for it only.
TEST(SlowTime, TakesTheInputOfTheObjectNamedForIt) {
    Stage stage("children: {Drama: {SlowTime: {SlowScale: 0.1}}, Pads: {InputManager: }}");
    stage.Frames();
    // Pads is not the name the ease looks for, so its input stays on.
    stage.Get<InputManager>("Pads").SetInputIsActiveTrue();
    stage.Call("Drama/SlowTime.SlowTime_");
    EXPECT_TRUE(stage.Get<InputManager>("Pads").InputIsActive);
}

TEST_F(TimeControl, AnAnimationMayStopAnEaseHalfWay) {
    Call("Drama/SlowTime.SlowTime_");
    Wait(0.2f);
    Call("Drama/PublicStopSlowTimeCoroutines.StopAllCoroutines");
    const float stopped = Time::Scale();
    Wait(3);
    EXPECT_GT(stopped, 0.1f);
    EXPECT_LT(stopped, 1);
    EXPECT_EQ(Time::Scale(), stopped);
}

TEST_F(TimeControl, AnAnimationMayPauseOrHoldTimeAlmostStill) {
    Call("Drama/PublicSetPause.EnablePause");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.02f);
    Call("Drama/PublicSetPause.DisablePause");
    EXPECT_EQ(Time::Scale(), 1);

    Call("Drama/StopTime.SlowTime_");
    Wait(3);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    Hub().Pause(false);
    Wait(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f) << "it holds against the level";
}

}  // namespace
}  // namespace test
