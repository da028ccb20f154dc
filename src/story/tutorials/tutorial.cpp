/*
 * Keeps a lesson's place in the animator's step counter and carries the time scale down to a stop
 * and back. SlowTime and ReturnTime share the handle IETime, so a later request takes over from
 * the one before. Each routine ends in a virtual call, where subclasses act once time has stopped
 * or returned.
 */
#include "story/tutorials/tutorial.h"

#include "core/game_manager.h"
#include "core/time/time_scale.h"
#include "interface/menus/pause_menu.h"

namespace game {
namespace {

constexpr float kSlowDownPerStep = 0.8f;
constexpr float kStopBelow = 0.01f;
// From anywhere between these, time jumps straight to its normal speed.
constexpr float kLowestJump = 0.09f;
constexpr float kHighestJump = 1.01f;

}  // namespace

void Tutorial::Describe(Schema<Tutorial>& s) {
    s.Field("animator", &Tutorial::animator).Required();
    s.Field("inputManager", &Tutorial::inputManager);
    s.Hook("NextButton", &Tutorial::NextButton);
    s.Hook("SlowTime", &Tutorial::SlowTime);
    s.Hook("ReturnTime", &Tutorial::ReturnTime);
}

// Time is the pause menu's while it is open. Hints that ran on would restart the game behind it.
void Tutorial::OnLoad() {
    ListenUntilDestroyed(MenuPanelScript::MenuPanelOpenEvent, [this] { animator->speed = 0; });
    ListenUntilDestroyed(MenuPanelScript::MenuPanelClosedEvent, [this] { animator->speed = 1; });
}

bool Tutorial::AdvanceFrom(std::initializer_list<int> steps) {
    if (std::ranges::find(steps, Step()) == steps.end()) return false;
    SetStep(Step() + 1);
    return true;
}

Routine Tutorial::SetStepInFlight(int step, float delay) {
    co_await Seconds(delay);
    // Looked up after the delay. Without a manager there is no flight to wait for, and the step is
    // set at once.
    const Ref<GameManager> hub = GameManager::Instance;
    while (hub && hub->GameState != GameManager::GameStates::Run) co_await NextFrame();
    SetStep(step);
}

void Tutorial::SetInput(bool active) {
    if (inputManager) inputManager->InputIsActive = active;
}

void Tutorial::SlowTime() { Restart(IETime, SlowToStop()); }
void Tutorial::ReturnTime() { Restart(IETime, SpeedToNormal()); }

Routine Tutorial::SlowToStop() {
    // Shrinking by a factor never reaches zero, hence the threshold: from 1 it takes 21 steps to
    // fall to about 0.009, and then the scale is set to 0.
    for (; Time::Scale() > kStopBelow; co_await NextStep()) SetTimeScale(Time::Scale() * kSlowDownPerStep);
    Time::SetScale(0);
    OnTimeStopped();
}

Routine Tutorial::SpeedToNormal() {
    // From 0 a single step gives 0.5, which lies within the limits, so time then jumps to 1. From
    // 2 it passes 1.5, 1.25 and so on down to about 1.008 first.
    for (; Time::Scale() < kLowestJump || Time::Scale() > kHighestJump; co_await NextStep())
        SetTimeScale((Time::Scale() + 1) / 2);
    Time::SetScale(1);
    OnTimeReturned();
}

}  // namespace game
