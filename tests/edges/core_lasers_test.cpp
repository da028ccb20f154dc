/*
 * Fires core emitters in a real level and reads the outcome from the core's CoreLaserStep, which
 * is 1 while a beam rests on it and 0 otherwise. Modules at x = 3 stand between the emitter at x =
 * 5 and the core, so the step also tells whether a module still blocks the way. Some tests set
 * Activate directly, some throw the avatar at the emitter, and the last one plays a whole level by
 * swipes.
 */
#include "core/progress/exp_manager.h"
#include "edges/core_laser_module.h"
#include "range.h"

namespace test {
namespace {

constexpr const char* kEmitter = "E: {base: lasers/core_emitter, position: [5, 0]}";

int Step(Range& range) { return range.Get<Animator>("Core/Strain").GetInt("CoreLaserStep"); }

TEST(CoreLaser, ItsBeamTreatsEachKindOfModuleInItsOwnWay) {
    const struct {
        const char* prefab;
        int frames;  // until it is gone; 0 if it holds
        float experience;
    } cases[] = {{"fragile", 1, 0}, {"regular", 8, 1}, {"strengthened", 15, 2}, {"indestructible", 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.prefab);
        Range range(format("{}, M: {{base: modules/{}, position: [3, 0]}}", kEmitter, expected.prefab),
                    "Core: lasers/caged_core");
        range.Part("E").Get<CoreLaserModule>()->Activate = true;
        int frames = 0;
        for (; frames < 60 && range.Part("M").IsActive(); ++frames) range.Frames();
        // A module that outlasts the 60 frames ends with frames at 60, and the remainder turns
        // that into the 0 of its row. The tolerance is a whole division: 0 frames for 1, 1 for 8
        // and 2 for 15.
        EXPECT_NEAR(frames % 60, expected.frames, expected.frames / 7);
        EXPECT_EQ(ExpManager::GetRecExp(), expected.experience);
        range.Frames(2);
        EXPECT_EQ(Step(range), expected.frames > 0);
    }
}

TEST(CoreLaser, ItsBurnLiesOnWhatItRestsOnAndAFragileBreaksWhereItStood) {
    Range range(format("{}, M: {{base: modules/fragile, position: [3, 0]}}", kEmitter),
                "Core: lasers/caged_core");
    const Vec3 fragileAt = range.Part("M").Position();
    range.Part("E").Get<CoreLaserModule>()->Activate = true;
    range.Frames(3);
    const Object* voice = Object::FindByName("FragileVoice");
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->Get<AudioSource>()->IsPlaying());
    EXPECT_NEAR(Distance(voice->Position(), fragileAt), 0, 1e-4f);
    // The core is drawn by its children alone.
    EXPECT_TRUE(range["Core/Burn"].IsActive());
}

TEST(CoreLaser, TouchesToggleItBeamsLightItAndALossResetsIt) {
    Range range(format("{}, Feed: {{base: lasers/core_emitter, position: [5, 4], rotation: 90}}", kEmitter),
                "Core: lasers/caged_core");
    range.Launch();
    range.Strike("E");
    EXPECT_EQ(Step(range), 1);
    range.Strike("E");
    EXPECT_EQ(Step(range), 0);
    range.Strike("Feed", {1, 0});
    range.Wait(0.8f);  // the blow knocks its beam aside for a moment
    EXPECT_EQ(Step(range), 1);
    GameManager::LoseEvent.Raise();
    range.Frames(2);
    EXPECT_EQ(Step(range), 0);
}

TEST(CoreLaser, PassingBetweenTwoCollidersOfTheCoreIsOneStay) {
    Range range(kEmitter,
                "Core: {base: lasers/caged_core, CoreScript_HitedCoreLaserModule: {Colors_: []}},"
                "Lobe: {layer: core, position: [1, 0], SphereCollider: 0.2}");
    const Tally landings(CoreLaserModule::StartHitLaserModuleCoreEvent);
    auto& emitter = *range.Part("E").Get<CoreLaserModule>();
    emitter.Activate = true;
    range.Frames(3);
    // The beam now passes from the lobe to the core behind it. Were that counted as leaving and
    // landing again, the tally below would be 2.
    range["Lobe"].SetActive(false);
    range.Frames(3);
    emitter.Activate = false;
    range.Frames(3);
    EXPECT_EQ(landings.count, 1);
    EXPECT_EQ(Step(range), 0);
}

TEST(CoreLaser, ALevelIsWonByTouchesAlone) {
    Stage stage("base: test/core_laser_level");
    const Tally wins(GameManager::LaserWinEvent);
    ChangeDifficulty::SetNormal();
    stage.Wait(2);
    stage.hand.Swipe(At(0.5, 0.15), At(0.55, 0.25));
    // The count of turns bounds the test, so a level that cannot be won fails on the tally instead
    // of running for ever.
    for (int turn = 0; turn < 120 && wins.count == 0; ++turn) {
        stage.hand.Swipe(At(0.9, 0.4), At(0.9, 0.5), 0.3f);
        stage.Wait(0.7f);
    }
    stage.Frames(2);
    EXPECT_EQ(wins.count, 1);
    EXPECT_EQ(GameManager::Instance->GameState, GameManager::GameStates::Win);
}

}  // namespace
}  // namespace test
