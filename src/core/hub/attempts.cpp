// The hub's bookkeeping: what a launch, a death, a destroyed module and a win add to the player's record.

#include "core/game_manager.h"
#include "core/hub/level_mix.h"
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "core/scene_name.h"
#include "core/winrate_counter.h"
#include "services/achievements/milestones.h"
#include "services/report_achievement.h"
#include "services/some_class.h"

namespace game {
namespace {

constexpr int kStubbornDeaths = 10;
constexpr int kQuickWinSeconds = 5;
constexpr int kSlowWinSeconds = 180;
// The winning shot flies deep into the core.
constexpr float kWinFarClip = 100;

// Converted before dividing, since whole numbers would give 0 for 3 of 4 instead of 0.75.
float Share(int count, int threshold) { return static_cast<float>(count) / static_cast<float>(threshold); }

void ReportSpeed(int seconds, int levelNumber) {
    // Level 0 never counts as quick, but it can still be reported as slow.
    if (seconds <= kQuickWinSeconds && levelNumber != 0)
        ReportAchievement::Report("Do it quickly!");
    else if (seconds >= kSlowWinSeconds)
        ReportAchievement::Report("Nowhere to hurry");
}

void ReportCompletion(std::string_view scene) {
    // "Level_Intro" is sent as "Intro complete"; a name without an underscore is sent whole.
    const std::string_view name = Contains(scene, "_") ? Split(scene, '_').second : scene;
    Analytics::Get().SendMilestone(format("{} complete", name));
}

}  // namespace

void GameManager::OnLaunched() {
    GameState = GameStates::Run;
    // Restarted, not merely started: two counters running at once would add each frame twice.
    Restart(IEPlaySeconds, CountPlaySeconds());
    ExpManager::SetRecEXP(0);
    StaticWinrateCounter::AddEndLevel();
}

Routine GameManager::CountPlaySeconds() {
    lastDuration.reset();
    playSeconds = 0;
    for (;;) {
        co_await FrameEnd();
        playSeconds += Time::Delta();
    }
}

int GameManager::LastDuration() const { return lastDuration.value_or(static_cast<int>(playSeconds)); }

void GameManager::EndAttempt() {
    BookPlayedTime();
    // Fractions are cut off, so 12.9 seconds become 12. From here LastDuration gives this figure
    // until the next launch clears it.
    lastDuration = static_cast<int>(playSeconds);
}

void GameManager::IncrementDataDestroyed(int Add) {
    DataDestroyed += Add;
    UpdateDestroyedProgressEvent.Raise(Share(DataDestroyed, GetCurChalange().MinDestroyed));
    ReportAchievement::ReportScore(LoadSave::AddInt(Keys::kModulDestroyedCount));
    ReportMilestone(Keys::kModulDestroyedCount);
}

void GameManager::OnDied() {
    ++DeathCount;
    // With a limit of 4, the first death gives 0.75 and the fourth 0. The key for deaths is still
    // earned at 0, and lost only below it.
    UpdateDeathsProgressEvent.Raise(1 - Share(DeathCount, GetCurChalange().MaxDeaths));
    // Equality, so that the tenth death reports this and later ones do not repeat it.
    if (DeathCount == kStubbornDeaths) ReportAchievement::Report("This is just a beginning");
    LoadSave::AddInt(Keys::kAllDeathCount);
    ReportMilestone(Keys::kAllDeathCount);
    // The death is already counted when OnFrame applies this and OnLose announces the loss.
    GameState = GameStates::Lose;
    MuffleSound();
}

void GameManager::OnLose() {
    Stop(IEPlaySeconds);
    EndAttempt();
    UpdateTimeProgressEvent.Raise(1);
    // Hardcore rebuilds the form and normal does not; a request from the death panel reverses that once.
    if (bNormalMode == std::exchange(DontRestartForm, false)) {
        // Reached on hardcore without a request (false == false) or on normal with one (true ==
        // true). The exchange clears the request in either case, so it lasts for one loss.
        DataDestroyed = 0;
        UpdateDestroyedProgressEvent.Raise(0);
    }
    Announce(ClipLose, LoseEvent);
    ResumeUnlessHeld();
}

void GameManager::OnWin() {
    EndAttempt();
    StaticWinrateCounter::AddWin();
    PlayStateClip(ClipWin);
    if (Camera* camera = Camera::Main()) {
        camera->nearClip = 0;
        camera->farClip = kWinFarClip;
    }
    // Must come before Pause(false), which applies this value.
    GlobalTimeScale = 1;
    Pause(false);
    ClearSound();
    // The routine waits for the frame's end before its first step, so listeners of WinEvent still
    // find the old keys in the record.
    Start(CalculateWin());
    WinEvent.Raise();
}

// A step a frame, so that the moment of victory does not stutter.
Routine GameManager::CalculateWin() {
    co_await FrameEnd();
    ReportSpeed(static_cast<int>(playSeconds), LevelNumber());
    co_await FrameEnd();
    // Tutorials store no keys, but the unlocking and the counts below still apply to them.
    if (!SceneNameHas("Tutorial")) StoreKeys();
    co_await FrameEnd();
    LoadSave::RaiseInt(Keys::kUnlokcedLevel, Scenes::ActiveIndex() + incrementUnlocedLevel);
    co_await FrameEnd();
    LoadSave::AddInt(Keys::kCoreHacked);
    co_await FrameEnd();
    ReportMilestone(Keys::kCoreHacked);
    ReportCompletion(Scenes::ActiveName());
}

void GameManager::StoreKeys() {
    // Whole seconds decide the key: 60.9 counts as 60 and meets a limit of 60.
    const auto seconds = static_cast<int64_t>(playSeconds);
    const Chalange goal = GetCurChalange();
    // Time is stored as seconds times 1000, so 12.9 played seconds are kept as 12000. The three
    // flags stand in the order time, deaths, modules, and reaching a limit exactly earns its key.
    SaveLoadStats::SetStat(
        LevelNumber(), DeathCount, DataDestroyed, seconds * 1000,
        {seconds <= goal.MaxTime, DeathCount <= goal.MaxDeaths, DataDestroyed >= goal.MinDestroyed});
}

}  // namespace game
