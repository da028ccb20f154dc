/*
 * Drives the hub by raising the events that the avatar, the core and the interface would raise,
 * and checks its states, time scale, statistics, achievements and effect pools. The hub takes up a
 * requested state at a frame and not at once, which is why the stage's helpers run frames after
 * what they raise. An attempt goes from Launch to Die or Win, and what it earns is kept in
 * LoadSave and in the level's record, which last when a level is opened again.
 */
#include "core/death_hooks.h"
#include "core/hub_stage.h"
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"
#include "edges/core_laser_module.h"
#include "interface/interface_canvas.h"
#include "interface/level/ability_panels.h"
#include "interface/level/death_panel.h"
#include "presentation/effects/explosions.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using enum GameManager::GameStates;

// Asks for a win in 45 s, with at most 2 deaths and 12 modules destroyed.
const std::string kLevel = "12_OracleV.0.2.";

TEST(Hub, AppliesOnlyTheLastStateOfAFrameAndSwallowsOneAssignedByAHandler) {
    HubStage stage;
    const Tally lounch(GameManager::LounchEvent), run(GameManager::RunEvent), lose(GameManager::LoseEvent);
    stage.OpenLevel(kLevel);
    EXPECT_EQ(lounch.count, 0);
    EXPECT_FALSE(stage.InputIsOn());

    // Raised without the helper's frame, to show that the state is still pending until a frame has
    // run.
    StartZone::GlitchLounchedEvent.Raise();
    EXPECT_EQ(run.count, 0);
    stage.Frames();
    EXPECT_EQ(run.count, 1);
    EXPECT_TRUE(stage.InputIsOn());

    // Lose is set first and the panel's closing asks for Lounch in the same frame. Only the later
    // one is announced, so no loss is heard.
    stage.Hub().GameState = Lose;
    stage.Raise(DeathPanel::DeathPanelDasableEvent);
    EXPECT_EQ(lose.count, 0);
    EXPECT_EQ(lounch.count, 1);

    // This handler assigns Lounch while Lose is being applied. The assignment is dropped, not put
    // off, so the count of launches is still 1 two frames later.
    const Connection eager = GameManager::LoseEvent.Connect([&] { stage.Hub().GameState = Lounch; });
    stage.Die();
    stage.Frames(2);
    EXPECT_EQ(lose.count, 1);
    EXPECT_EQ(lounch.count, 1);
}

TEST(Hub, AbilityMenuOpensOnlyInFlightAndKeepsTimeUntilItHasClosed) {
    HubStage stage;
    stage.OpenLevel(kLevel);
    stage.Raise(InterfaceCanvas::OpenBonuseMenuEvent);
    EXPECT_EQ(stage.Hub().GetGameState(), Lounch);

    stage.Launch();
    stage.Raise(InterfaceCanvas::OpenBonuseMenuEvent);
    // A pause on top of the open menu has to give back the menu's 0.02 and not full speed.
    stage.Hub().Pause(true);
    stage.Hub().Pause(false);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.02f);

    // The winning hit starts while the menu still holds time, so its own 0.4 shows only after the
    // menu has closed.
    stage.Raise(Vureru::StartWinHitEvent, stage.avatar);
    stage.Raise(BonuseMenuDisableInAnimation::BonuseMenuDisabledEvent);
    // Run is written out in full because testing::Test has a member of that name, which would be
    // found before the enumerator.
    EXPECT_EQ(stage.Hub().GetGameState(), GameManager::GameStates::Run);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
    EXPECT_FLOAT_EQ(Time::Step(), 0.4f * 0.033f);
}

TEST(Hub, GivesAnAttemptsOwnDurationToListenersOfItsEnd) {
    HubStage stage;
    std::vector<int> heard;
    const auto listen = [&] { heard.push_back(stage.Hub().LastDuration()); };
    // One listener connects before the hub exists and one after, so the duration has to be right
    // whichever side of the hub's own handler a listener is called on.
    const Connection before = Vureru::GlitchDiedEvent.Connect(listen);
    stage.OpenLevel(kLevel);
    const Connection after = Vureru::GlitchDiedEvent.Connect(listen);
    const Connection won = GameManager::WinEvent.Connect(listen);

    stage.Launch();
    stage.Wait(3.5f);
    stage.Die();
    stage.Launch();
    stage.Wait(1.5f);
    stage.Win();
    stage.Wait(2);
    // Durations are cut to whole seconds: 3.5 gives 3 for both listeners of the death, and 1.5
    // gives 1 for the win. The two seconds after the win are not added.
    EXPECT_THAT(heard, ElementsAre(3, 3, 1));
    EXPECT_EQ(stage.Hub().LastDuration(), 1);
}

TEST(Hub, WinsAddUpAndKeysAreNeverLost) {
    HubStage stage;
    stage.OpenLevel(kLevel);
    // Taken once and read again after the level is reopened, so the record must stay in place and
    // be updated there.
    const SaveLoadStats::LevelStats& record = GameManager::GetLevelStats();
    for (int deaths = 0; deaths < 3; ++deaths) stage.Launch(), stage.Die();
    stage.Launch();
    stage.Hub().IncrementDataDestroyed(12);
    stage.Wait(2.5f);
    stage.Win();
    // The first win is quick and destroys 12 modules, which is just allowed, but comes after three
    // deaths, one too many. So the second key is missing.
    EXPECT_THAT(record.Discoverie, ElementsAre(true, false, true));
    EXPECT_EQ(LoadSave::LoadInt("LVL_1_Discoverie"), 6);
    EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), 13);
    // The counter goes up by one for each call, not by the 12 modules passed in.
    EXPECT_EQ(LoadSave::LoadInt("ModulDestroyedCount"), 1);
    EXPECT_TRUE(GameServices::Get().IsUnlocked("Do it quickly!"));
    EXPECT_EQ(Analytics::Get().Recorded("OracleV.0.2. complete").size(), 1u);

    LoadSave::SaveInt("UnlokcedLevel", 40);
    stage.OpenLevel(kLevel);
    stage.Launch();
    stage.Wait(46.5f);
    stage.Win();
    // At 46 s the second win is too slow for the first key, yet that key is kept from before; with
    // no deaths it adds the second.
    EXPECT_THAT(record.Discoverie, ElementsAre(true, true, true));
    // The whole seconds of both wins in milliseconds: (2 + 46) * 1000. Summing before cutting
    // would have given 49000.
    EXPECT_EQ(record.Time, 48000);
    EXPECT_EQ(record.ConnectionTerminated, 3);
    EXPECT_EQ(LoadSave::LoadInt("Discoverie1"), 0);
    // Winning level 12 unlocks 13, but a higher number already saved is not lowered.
    EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), 40);
    EXPECT_EQ(LoadSave::LoadInt("CoreHacked"), 2);
}

TEST(Hub, TutorialsUnlockButKeepNoStatistics) {
    HubStage stage;
    stage.OpenLevel("7_Tutorial_Oracle");
    stage.Launch();
    stage.Win();
    EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), 8);
    EXPECT_FALSE(Preferences::Has("LVL_0_Discoverie"));
}

TEST(Hub, ANameWithoutItsIndexAndALevelWithNoDeathToSpare) {
    HubStage stage;
    stage.OpenLevel("GhostV.0.1.");
    float deaths = 0;
    const Connection meter = GameManager::UpdateDeathsProgressEvent.Connect([&](float p) { deaths = p; });
    stage.Launch();
    stage.Die();
    // One death against an allowance of none divides by zero, which floats turn into minus
    // infinity. Listeners of this meter must be able to take that value.
    EXPECT_EQ(deaths, -std::numeric_limits<float>::infinity());
    stage.Launch();
    stage.Win();
    EXPECT_EQ(Analytics::Get().Recorded("GhostV.0.1. complete").size(), 1u);
}

TEST(Hub, ALossMayBeToldOnceToLeaveTimeAlone) {
    HubStage stage;
    stage.OpenLevel(kLevel);
    // The request holds for one loss only. The first death leaves time at the 0.02 of the pause,
    // and the second sets it back to 1.
    stage.Call("Hub/GameManager.StopTime_CloseBonuseMenuEvent");
    for (const float after : {0.02f, 1.0f}) {
        stage.Launch();
        stage.Hub().Pause(true);
        stage.Die();
        EXPECT_FLOAT_EQ(Time::Scale(), after);
    }
}

TEST(Hub, DestroyedCountSurvivesALossOnlyWhereTheFormDoes) {
    const struct {
        bool normal, reversed;
        float progress;
    } cases[] = {{true, false, 0.5f}, {false, false, 0}, {true, true, 0}, {false, true, 0.5f}};
    for (const auto& c : cases) {
        HubStage stage;
        stage.OpenLevel(kLevel);
        // A value no case expects, so an event that never came can't pass for a progress of 0.
        float progress = -1;
        const Connection meter =
            GameManager::UpdateDestroyedProgressEvent.Connect([&](float p) { progress = p; });
        c.normal ? ChangeDifficulty::SetNormal() : ChangeDifficulty::SetHard();
        stage.Launch();
        stage.Hub().IncrementDataDestroyed(6);
        // The event turns the difficulty's rule round for this death: normal loses its 6 of 12,
        // which is 0.5, and hard keeps it.
        if (c.reversed) SetDeathNumToAnimator::DontRestartFormEvent.Raise();
        stage.Die();
        EXPECT_EQ(progress, c.progress) << c.normal << c.reversed;
    }
}

TEST(Hub, LifetimeCountersEarnAchievementsOnTheDot) {
    HubStage stage;
    LoadSave::SaveInt("ModulDestroyedCount", 998);
    LoadSave::SaveInt("AllDeathCount", 99);
    stage.OpenLevel(kLevel);
    stage.Hub().IncrementDataDestroyed(5);
    EXPECT_FALSE(GameServices::Get().IsUnlocked("Icebreaker"));
    // Calls are counted, not modules: 998 becomes 999 with the call for 5 and 1000 with this one,
    // where the achievement is due. The death likewise takes 99 to 100.
    stage.Hub().IncrementDataDestroyed(1);
    stage.Die();
    EXPECT_TRUE(GameServices::Get().IsUnlocked("Icebreaker"));
    EXPECT_TRUE(GameServices::Get().IsUnlocked("A good start"));
}

// The hub takes its input from the object that is named for it, not from any that happens to have one.
TEST(Hub, TakesTheInputOfTheObjectNamedForIt) {
    Stage stage;
    stage.Open("children:\n  Hub: {GameManager: }\n  Pads: {InputManager: }\n", kLevel);
    stage.Frames();
    // Switched on by hand, because the hub doesn't know an object with this name. A hub that had
    // found it would switch it off again on going back to Lounch.
    stage.Get<InputManager>("Pads").SetInputIsActiveTrue();
    StartZone::GlitchLounchedEvent.Raise();
    stage.Frames();
    GameManager::Instance->GameState = GameManager::GameStates::Lounch;
    stage.Frames();
    EXPECT_TRUE(stage.Get<InputManager>("Pads").InputIsActive);
}

// A ring fight has no hub; it reports the keys of the level that led to it.
TEST(Hub, TheFightAfterALevelReportsThatLevelsKeys) {
    HubStage stage;
    LoadSave::SaveInt("LVL_9_Discoverie", 7);
    stage.OpenLevel("30_OracleV.1.0.");
    stage.Load("31_Oracle_RingFight");
    const auto started = Analytics::Get().Recorded("Level_Start");
    ASSERT_EQ(started.size(), 1u);
    for (const char* key : {"Has_Key_Speed", "Has_Key_Dexterity", "Has_Key_Power"})
        EXPECT_EQ(started[0].properties.at(key), Analytics::Value(true)) << key;
}

TEST(Hub, ANamePastTheLastLevelStaysInsideTheTables) {
    HubStage stage;
    stage.OpenLevel("MotherV.1.1.");
    // The number is held at 76, and the lookup of the challenge below uses it, so the table must
    // have an entry there.
    EXPECT_EQ(stage.Hub().LevelNumber(), 76);
    EXPECT_EQ(stage.Hub().GetCurChalange().MinDestroyed, 76);
}

TEST(Hub, PoolsRunOutAndSkipSlotsThatDiedWithTheirForm) {
    HubStage stage;
    stage.OpenLevel(kLevel, "MeshExplode: Shards, MeshEasyExplode: Shards", R"(
  Shards: {active: false}
  Old: {children: {Box: {}}}
  New: {position: [1, 0], scale: 0.5, children: {Box: {position: [2, 0]}}}
)");
    const auto drain = [&](auto explode) {
        int shown = 0;
        // Each effect shown stays in use, so the calls go on until the pool has none left and
        // returns null.
        while (Object* effect = (stage.Hub().*explode)(&stage["New/Box"], kWhite)) {
            // The box stands at 1 + 0.5 * 2 = 2 in the world, as its parent's scale shrinks its
            // offset. An effect placed by the local position alone would be wrong too, unless its
            // parent's scale were undone.
            EXPECT_TRUE(Near(effect->Position(), Vec3(2, 0, 0)));
            ++shown;
        }
        return shown;
    };
    // One effect from each pool is put on the old form and destroyed along with it. Those slots
    // must be passed over later, not handed out dead.
    stage.Hub().InstanciateExplode(&stage["Old/Box"], kWhite);
    stage.Hub().InstanciateEasyExplode(&stage["Old/Box"], kWhite);
    stage["Old"].DestroyNow();
    EXPECT_EQ(drain(&GameManager::InstanciateExplode), 14);

    stage.Raise(Vureru::CreateCloneEvent, stage.avatar);
    stage.Raise(Vureru::EnabledElectricGlitchEvent, stage.avatar);
    // With a clone and the electric avatar about, the pool stops at 4. Once the clone has died it
    // gives 10 more, which makes the same 14 as the other pool.
    EXPECT_EQ(drain(&GameManager::InstanciateEasyExplode), 4);
    stage.Raise(Vureru::CloneGlitchDiedEvent, stage.avatar);
    EXPECT_EQ(drain(&GameManager::InstanciateEasyExplode), 10);
}

// A break-up hidden with the form that adopted it is free again, and shows itself as soon as its new parent
// adopts it, before it is put in place.
TEST(Hub, ABreakUpHiddenWithItsFormWakesAsItIsAdopted) {
    HubStage stage;
    stage.OpenLevel(kLevel, "MeshExplode: Shards", R"(
  Shards: {active: false, ExplodeEvent: }
  Old: {position: [-3, 0], children: {Box: {}}}
  New: {position: [1, 0], scale: 0.5, children: {Box: {position: [2, 0]}}}
)");
    Object* effect = stage.Hub().InstanciateExplode(&stage["Old/Box"], kWhite);
    stage["Old"].SetActive(false);
    std::vector<Vec3> wokeAt;
    const Connection woke =
        ExplodeEvent::ExplodeEnabledEvent.Connect([&] { wokeAt.push_back(effect->Position()); });
    // The second call must return the very same object, now free because its old form is hidden.
    EXPECT_EQ(stage.Hub().InstanciateExplode(&stage["New/Box"], kWhite), effect);
    ASSERT_EQ(wokeAt.size(), 1u);
    // At the moment of waking the effect is still where the old box stood. Anything that reads its
    // position on being enabled gets this place and not the final one.
    EXPECT_TRUE(Near(wokeAt[0], Vec3(-3, 0, 0)));
    EXPECT_TRUE(Near(effect->Position(), Vec3(2, 0, 0)));
}

// Past the largest integer a sum would turn negative.
TEST(Hub, LifetimeCountersStopAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    HubStage stage;
    for (const char* counter : {"AllDeathCount", "ModulDestroyedCount", "CurEXP"})
        LoadSave::SaveInt(counter, kMost - 1);
    stage.OpenLevel(kLevel);
    stage.Hub().IncrementDataDestroyed(1);
    // The first death brings the counter from one below the limit up to it, and the second must
    // leave it there. Experience meets the limit in one step, as 5 is added with room for 1.
    stage.Die();
    stage.Die();
    ExpManager::AddCurEXP(5);
    for (const char* counter : {"AllDeathCount", "ModulDestroyedCount", "CurEXP"})
        EXPECT_EQ(LoadSave::LoadInt(counter), kMost) << counter;
}

TEST(Hub, SaysWhichNumberItGivesTheLevelInAnalytics) {
    HubStage stage;
    // Capturing starts before the level opens, so the line is caught whether it is written then or
    // at the launch.
    testing::internal::CaptureStderr();
    stage.OpenLevel(kLevel);
    stage.Launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("GetAnaliticLevelNumber 2\n"));
}

TEST(Hub, LasersWinOnlyByHoldingTheCoreTogether) {
    HubStage stage;
    stage.OpenLevel("105_CageV.0.1.", "CoreLaserModuleWin: 2");
    CoreLaserModule first, second;
    stage.Launch();
    stage.Raise(CoreLaserModule::ActivateLaserModuleCoreEvent, first);
    // The same laser reported twice still counts as one of the two required, so the two seconds
    // that follow bring no win.
    stage.Raise(CoreLaserModule::ActivateLaserModuleCoreEvent, first);
    stage.Wait(2);
    stage.Raise(CoreLaserModule::ActivateLaserModuleCoreEvent, second);
    stage.Wait(0.5f);
    // Both lasers have held the core for only half a second when one lets go, and the other can't
    // finish alone.
    stage.Raise(CoreLaserModule::EndHitLaserModuleCoreEvent, first);
    stage.Wait(2);
    EXPECT_EQ(stage.Hub().GetGameState(), GameManager::GameStates::Run);

    stage.Raise(CoreLaserModule::ActivateLaserModuleCoreEvent, first);
    // Together again, this time for 1.1 s, which is enough.
    stage.Wait(1.1f);
    EXPECT_EQ(stage.Hub().GetGameState(), Win);
}

TEST(Hub, ZoomsOnceOnAnAvatarThatKeepsToTheMiddle) {
    HubStage stage;
    stage.OpenLevel(kLevel);
    const Tally in(GameManager::EnableGlitchPosZoomEvent), out(GameManager::DisableGlitchPosZoomEvent);
    stage.Launch();
    stage.Wait(3.3f);
    EXPECT_EQ(in.count, 0);
    stage.Wait(3);
    // A reach of 0.6 keeps the zoom without announcing it a second time; 0.9 further down ends it.
    stage.Hub().RefreshMaxGlitchPos(0.6f);
    EXPECT_EQ(in.count, 1);
    EXPECT_EQ(out.count, 0);
    stage.Hub().RefreshMaxGlitchPos(0.9f);
    EXPECT_EQ(out.count, 1);
}

}  // namespace
}  // namespace test
