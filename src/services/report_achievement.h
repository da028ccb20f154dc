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

// Reports the achievement for finishing chapter `part`, if it has one: the Cage and the Princess are
// interludes, and earn theirs in the story.
void ReportChapter(int part);

}  // namespace ReportAchievement

}  // namespace game
