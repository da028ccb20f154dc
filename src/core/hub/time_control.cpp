// The hub's say over the time scale: pausing, slow motion, and the pause menu's glide to a stop and back.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/hub/level_mix.h"
#include "core/time/time_scale.h"
#include "interface/menus/pause_menu.h"

namespace game {
namespace {

constexpr float kPausedScale = 0.02f;
constexpr float kWinHitScale = 0.4f;

// From a scale of 1, thirteen steps bring it to about 0.0097, below kStopBelow.
constexpr float kSlowDownPerStep = 0.7f;
constexpr float kStopBelow = 0.01f;
// ReturnTime halves the gap at each step. From 0 to 1 it shrinks to 0.03 in five steps, and the
// exact value is then set.
constexpr float kReturnTolerance = 0.05f;
constexpr float kMenuMuffleSeconds = 1;

}  // namespace

void GameManager::ListenForTimeControl() {
    Listen(Vureru::StartWinHitEvent, [this] { WinHit = true; });
    Listen(Vureru::StartSuperIncenterEvent, [this] { WinHit = true; });
    Listen(Vureru::EndWinHitEvent, [this] { WinHit = false; });
    Listen(Vureru::EndSuperIncenterEvent, [this] { WinHit = false; });
    Listen(Vureru::ExitSuperIncenterEvent, [this] { WinHit = false; });

    Listen(MenuPanelScript::MenuPanelOpenEvent, [this] {
        // Reopened on its way back, the menu must not mistake its own slow motion for the level's.
        if (!std::exchange(bMenuHoldsTime, true)) TimeScale = Time::Scale();
        // Slowing and returning share one handle, so starting either ends the other and they never
        // pull the scale both ways.
        Restart(IEMenuTime, SlowTimeToStop());
        MuffleSound(kMenuMuffleSeconds);
    });
    Listen(MenuPanelScript::MenuPanelCloseEvent, [this] {
        Restart(IEMenuTime, ReturnTime());
        ClearSound();
    });
}

// A pause is a crawl at 0.02, not a full stop. Ending it during a win hit goes back to 0.4 instead
// of GlobalTimeScale.
void GameManager::Pause(bool pause) {
    if (pause)
        RequestTimeScale(kPausedScale);
    else
        WinHitPause(WinHit, kWinHitScale);
}

void GameManager::WinHitPause(bool pause, float timeScale) {
    if (GameState != GameStates::Bonuse) RequestTimeScale(pause ? timeScale : GlobalTimeScale);
}

// While the menu holds time, a request only moves the target that ReturnTime glides to.
void GameManager::RequestTimeScale(float scale) {
    if (bMenuHoldsTime)
        TimeScale = scale;
    else
        SetTimeScale(scale);
}

// The hold works once: it is used up by the resume it blocks.
void GameManager::ResumeUnlessHeld() {
    if (!std::exchange(bStopTime_CloseBonuseMenu, false)) Pause(false);
}

Routine GameManager::SlowTimeToStop() {
    SetInputActive(false);
    while (Time::Scale() > kStopBelow) {
        SetTimeScale(Time::Scale() * kSlowDownPerStep);
        co_await NextStep();
    }
    // Multiplying never reaches zero, so the last bit is set outright.
    Time::SetScale(0);
}

Routine GameManager::ReturnTime() {
    while (std::abs(Time::Scale() - TimeScale) > kReturnTolerance) {
        SetTimeScale((Time::Scale() + TimeScale) / 2);
        co_await NextStep();
    }
    if (GameState == GameStates::Run) SetInputActive(true);
    Time::SetScale(TimeScale);
    // Cleared last, so that requests made during the glide still go to its target.
    bMenuHoldsTime = false;
}

}  // namespace game
