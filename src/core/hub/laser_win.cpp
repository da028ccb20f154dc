// A core-laser level is won by holding the core with enough beams for long enough.

#include "core/game_manager.h"
#include "edges/core_laser_module.h"

namespace game {

void GameManager::ListenForLasers() {
    Listen(CoreLaserModule::ActivateLaserModuleCoreEvent, &GameManager::OnLaserHolds);
    Listen(CoreLaserModule::EndHitLaserModuleCoreEvent, &GameManager::OnLaserLetsGo);
    Listen(CoreLaserModule::ActivateLaserEvent, [this] {
        ++CoreLaserModuleActivated;
        // Two counts are at work: lasers switched on, and emitters holding the core. With 3 needed
        // and 2 holding, switching on another laser raises the slow timer event.
        const bool oneMissing = CoreLaserModuleNow + 1 == CoreLaserModuleWin;
        if (oneMissing || CoreLaserModuleActivated == CoreLaserModuleActivatedForSlow)
            StartSlowLaserTimerEvent.Raise();
    });
    Listen(CoreLaserModule::DeactivateLaserEvent, [this] {
        --CoreLaserModuleActivated;
        EndWinLaserTimerEvent.Raise();
    });
}

void GameManager::OnLaserHolds(Component& emitter) {
    if (CoreLaserModuleWin <= 0) return;
    // An emitter already listed is not counted twice, so one beam cannot stand for two.
    if (std::ranges::find(LaserModules, &emitter, &Ref<Component>::Get) == LaserModules.end()) {
        LaserModules.emplace_back(emitter);
        ++CoreLaserModuleNow;
    }
    if (CoreLaserModuleNow == CoreLaserModuleWin) Restart(IEWinLaserTimer, CountDownToLaserWin());
}

void GameManager::OnLaserLetsGo(Component& emitter) {
    if (CoreLaserModuleWin <= 0 || CoreLaserModuleNow == 0) return;
    std::erase_if(LaserModules, [&](Component* holder) { return holder == &emitter; });
    // Compares the count from before the decrement. With 3 needed, going from 3 to 2 ends the
    // countdown; going from 2 to 1 has none to end.
    if (CoreLaserModuleNow-- != CoreLaserModuleWin) return;
    EndWinLaserTimerEvent.Raise();
    Stop(IEWinLaserTimer);
}

// Stopping this during the wait prevents both the event and the win. Listeners to LaserWinEvent
// run before GameState is set to Win.
Routine GameManager::CountDownToLaserWin() {
    StartWinLaserTimerEvent.Raise();
    co_await Seconds(WinLaserTime);
    LaserWinEvent.Raise();
    GameState = GameStates::Win;
}

}  // namespace game
