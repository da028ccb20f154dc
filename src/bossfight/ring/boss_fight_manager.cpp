/*
 * Gives the ring fight one place to raise its events and keeps the books on each attempt.
 * Animation clips call the hooks by name; most hooks raise the matching event directly, and the
 * fight's components listen to those. A death or a win goes through a method instead, which raises
 * its event first and then updates the win rate and the analytics. An attempt opens with
 * Level_Start and closes with Level_End, with the stopwatch running in between.
 */
#include "bossfight/ring/boss_fight_manager.h"

#include "bossfight/cues.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/winrate_counter.h"
#include "services/play_reports.h"

namespace game {
namespace {

// "31_Oracle_RingFight" is "Oracle_RingFight".
std::string SceneTitle() {
    const std::string& name = Scenes::ActiveName();
    // Only the first underscore counts, and a name without one is returned whole.
    const size_t cut = name.find('_');
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

const Registered<BossFightManager> types;

}  // namespace

void BossFightManager::Describe(Schema<BossFightManager>& s) {
    // Instance is set in OnCreate, and components such as BF_GlitchLifes and BF_CoreLifis call
    // through it without a check, so the hub has to be there before them.
    s.GoesFirst();
    s.Field("AnalyticLevelNum", &BossFightManager::AnalyticLevelNum);

    s.Hook("Activation", ActivationEvent);
    s.Hook("StartTutorial", StartTutorialEvent);
    s.Hook("ShowGlitchLifes", ShowGlitchLifesEvent);
    s.Hook("InterfaceOn", InterfaceOnEvent);
    s.Hook("InterfaceOff", InterfaceOffEvent);
    // These two name methods rather than events, so that a clip's cue also closes the attempt.
    s.Hook("Win", &BossFightManager::Win);
    s.Hook("GlitchDied", &BossFightManager::GlitchDied);
    s.Hook("StartLevelAnalytic", &BossFightManager::StartLevelAnalytic);

    s.Hook("GlitchStartMoweToPoint", GlitchStartMoweToPointEvent);
    s.Hook("GlitchEndMoweToPoint", GlitchEndMoweToPointEvent);
    s.Hook("Clockwise", ClockwiseEvent);
    s.Hook("Counterclockwise", CounterclockwiseEvent);

    s.Hook("GlitchStartHit", GlitchStartHitEvent);
    s.Hook("AvailableSuperInCenter", AvailableSuperInCenterEvent);
    s.Hook("StartLoadSuperInCenter", StartLoadSuperInCenterEvent);
    s.Hook("EndLoadSuperInCenter", EndLoadSuperInCenterEvent);
    s.Hook("ExitLoadSuperInCenter", ExitLoadSuperInCenterEvent);

    s.Hook("GlitchHited", GlitchHitedEvent);
    s.Hook("IndestructibleHited", IndestructibleHitedEvent);
    s.Hook("CoreHited", CoreHitedEvent);
    RelayNumber(s, "CorePseudoHited", CorePseudoHitedEvent);

    s.Hook("GuardStartAttack", GuardStartAttackEvent);
    s.Hook("GuardAddAttack", GuardAddAttackEvent);
    s.Hook("GuardEndAttack", GuardEndAttackEvent);

    RelayNumber(s, "StartPhase", StartPhaseEvent);
    s.Hook("PhaseAnimStart", PhaseAnimStartEvent);
    s.Hook("PhaseAnimEnd", PhaseAnimEndEvent);
    s.Hook("EndPhaseAnimation", EndPhaseAnimationEvent);

    RelayNumber(s, "CoreBehavior", CoreBehaviorEvent);
    RelayNumber(s, "GuardBehavior", GuardBehaviorEvent);
    RelayNumber(s, "LightBehavior", LightBehaviorEvent);
    RelayNumber(s, "BackgroundBehavior", BackgroundBehaviorEvent);
    s.Hook("StartBackgroundShake", StartBackgroundShakeEvent);
    s.Hook("EndBackgroundShake", EndBackgroundShakeEvent);
}

void BossFightManager::OnCreate() {
    Instance = this;
    LoadSave::SaveInt(Keys::kCurrentLevelMap, Scenes::ActiveIndex());
    myStopwatch.Start();
    StartLevelAnalytic();
}

// Attempts are counted as they begin: one here and one more at each death. Two deaths and then a
// win make three attempts and one win.
void BossFightManager::OnFirstFrame() { StaticWinrateCounter::AddEndLevel(); }

void BossFightManager::GlitchDied() {
    GlitchDiedEvent.Raise();
    StaticWinrateCounter::AddEndLevel();
    EndLevelAnalytic("Lose");
    // The fight goes on in the same scene, so a death opens the next attempt at once and its time
    // runs from this moment.
    myStopwatch.Restart();
    StartLevelAnalytic();
}

// Unlike a death, a win opens no new attempt, and the stopwatch stays stopped.
void BossFightManager::Win() {
    WinEvent.Raise();
    StaticWinrateCounter::AddWin();
    EndLevelAnalytic("Win");
    Analytics::Get().SendMilestone(SceneTitle() + " complete");
}

void BossFightManager::StartLevelAnalytic() {
    // The order of the flags is fixed: 0 is speed, 1 dexterity, 2 power.
    const auto& keys = GameManager::GetLevelStats().Discoverie;
    Analytics::Get().Send("Level_Start", {{"Passed", IsScenePassed()},
                                          {"Difficulty", DifficultyName()},
                                          {"Level", AnalyticLevelNum},
                                          {"Has_Key_Speed", keys[0]},
                                          {"Has_Key_Dexterity", keys[1]},
                                          {"Has_Key_Power", keys[2]}});
}

void BossFightManager::EndLevelAnalytic(std::string result) {
    // The watch is stopped before it is read. The duration is cut to whole seconds, so 83.9 is
    // sent as 83.
    myStopwatch.Stop();
    Analytics::Get().Send("Level_End", {{"Level", AnalyticLevelNum},
                                        {"Result", std::move(result)},
                                        {"Duration", static_cast<int>(myStopwatch.Seconds())},
                                        {"Exp", 0}});
}

}  // namespace game
