/*
 * Passes achievements and scores on to the game services, turning chapter numbers and counter
 * values into achievement names.
 */
#include "services/report_achievement.h"

#include <array>

#include "services/achievements/milestones.h"

namespace game {

void ReportAchievement::Report(std::string_view achievementID, Reply<bool> done) {
    GameServices::Get().Unlock(achievementID, std::move(done));
    Log("ReportAchievement {}", achievementID);
}

void ReportAchievement::ReportScore(int64_t score) { GameServices::Get().ReportScore(score, kLeaderboard); }

void ReportAchievement::ReportChapter(int part) {
    // Indexed by part: 5 gives "Chapter V", while the empty entries 4 and 7 report nothing.
    static constexpr std::array<std::string_view, 9> kByChapter{"Chapter I",  "Chapter II", "Chapter III",
                                                                "Chapter IV", "",           "Chapter V",
                                                                "Chapter VI", "",           "Chapter VII"};
    if (part >= 0 && part < std::ssize(kByChapter) && !kByChapter[part].empty()) Report(kByChapter[part]);
}

// Call it after adding `step` to the counter. A milestone is reported by the step that crosses it:
// with one at 10, going from 7 to 12 reports it, and 12 to 17 does not.
void ReportMilestone(std::string_view counter, int step) {
    const int count = LoadSave::LoadInt(counter);
    for (const Milestone& milestone : kMilestones) {
        if (milestone.counter == counter && count - step < milestone.count && milestone.count <= count)
            ReportAchievement::Report(milestone.achievement);
    }
}

}  // namespace game
