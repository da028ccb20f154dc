#pragma once

// Every tap that the game gives through the device goes this way, so that one setting silences them all.

#include "core/game.h"
#include "core/progress/upgrade_manager.h"

namespace game {

inline void Vibrate(Impact impact) {
    if (!UpgradeManager::GetAdditionalUpgradeFlag(UpgradeManager::AdditionalUpgrades::VibrationOff))
        Haptics::Get().Pulse(impact);
}

}  // namespace game
