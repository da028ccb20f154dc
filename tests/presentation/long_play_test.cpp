/*
 * Plays one level through ten attempts, each launched by a swipe, run until enough modules are
 * hit, and ended by a lethal sphere at a later moment of a shot. After each death the camera and
 * time must be back at rest. At the end the explosions begun and ended must match, and new ones
 * must still be obtainable.
 */
#include "interface/interface_canvas.h"
#include "presentation/effects/explosions.h"
#include "show_stage.h"

namespace test {
namespace {

bool IsIn(GameManager::GameStates state) { return GameManager::Instance->GameState == state; }

// Each attempt breaks modules, calls a shot, and dies at another moment of it.
TEST(LongPlay, AfterManyHitsAndDeathsNothingIsLeftOnOrUsedUp) {
    using enum GameManager::GameStates;
    Stage stage(R"(
base: level/base
children:
  Doom: {layer: lethal, active: false, SphereCollider: {radius: 9, trigger: true}}
set:
  BorderLasers.active: false
  Core/Core.StartHitLeft: 99
  Shaker/Form:
    layout: [{item: modules/regular, ring: {count: 36, radius: 4}}, {item: modules/regular, ring: {count: 26, radius: 3}}]
)");
    // The tallies run across all ten attempts and are never reset, so the goal below rises by five
    // each time: 5 hits for the first, 50 for the last.
    const Tally hits(Vureru::HitRegularEvent), shots(Vureru::StartEnyInCenterHitEvent);
    const Tally begun(ExplodeEvent::ExplodeEnabledEvent), ended(ExplodeEvent::ExplodeDisabledEvent);
    for (int death = 0; death < 10; ++death) {
        SCOPED_TRACE(death);
        stage.Wait(1);
        stage.hand.Swipe(At(0.5, 0.16), At(0.52, 0.3));
        ASSERT_TRUE(stage.WaitUntil([&] { return hits.count >= 5 * (death + 1) && IsIn(Run); }, 60))
            << hits.count << " hits";
        InterfaceCanvas::InCenterEvent.Raise();
        // Moves the death along the shot, from 0 to 0.9 seconds after its start.
        stage.Wait(0.1f * death);
        stage["Doom"].SetActive(true);
        ASSERT_TRUE(stage.WaitUntil([] { return IsIn(Lose); }));
        // Has to go before the next launch, or its sphere would end that attempt too.
        stage["Doom"].SetActive(false);
        ASSERT_TRUE(stage.WaitUntil([] { return IsIn(Lounch); }, 20));
        EXPECT_TRUE(stage.WaitUntil([] { return IsCameraHome() && Time::Scale() == 1; }, 3));
    }
    stage.Wait(4);
    EXPECT_EQ(shots.count, 10);
    EXPECT_GE(begun.count, 50);
    EXPECT_EQ(begun.count, ended.count);
    EXPECT_FALSE(stage["Camera/Flash"].IsActive());
    EXPECT_EQ(stage.Get<ScreenOverlay>("Camera").intensity, 0);
    EXPECT_EQ(stage.Get<AudioSource>("Music").pitch, 1);
    // Fifteen requests with no frame between them, so none can be met by an explosion that has
    // just finished.
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_TRUE(GameManager::Instance->InstanciateExplode(&stage["Core"], kWhite));
}

}  // namespace
}  // namespace test
