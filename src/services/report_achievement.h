#pragma once

// The front of the game services. Achievements go by name and are earned whole; reporting one again is
// harmless. The one leaderboard ranks players by the modules they have destroyed.

#include <cstdint>

#include "core/game.h"

namespace game {

namespace ReportAchievement {

inline constexpr std::string_view kLeaderboard = "ModulesDestroyed";

void Report(std::string_view achievementID, Reply<bool> done = {});
void ReportScore(int64_t score);

}  // namespace ReportAchievement

}  // namespace game
