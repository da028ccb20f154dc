#include "services/report_achievement.h"

#include "services/achievements/milestones.h"

namespace game {

void ReportAchievement::Report(std::string_view achievementID, Reply<bool> done) {
    GameServices::Get().Unlock(achievementID, std::move(done));
    Log("ReportAchievement {}", achievementID);
}

void ReportAchievement::ReportScore(int64_t score) { GameServices::Get().ReportScore(score, kLeaderboard); }

void ReportMilestone(std::string_view counter, int step) {
    const int count = LoadSave::LoadInt(counter);
    for (const Milestone& milestone : kMilestones) {
        if (milestone.counter == counter && count - step < milestone.count && milestone.count <= count)
            ReportAchievement::Report(milestone.achievement);
    }
}

}  // namespace game
