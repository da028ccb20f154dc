#pragma once

// The achievements that a stored lifetime counter earns by reaching a number.

#include "core/progress/load_save.h"

namespace game {

struct Milestone {
    std::string_view counter;
    int count;
    std::string_view achievement;

    bool IsReached() const { return LoadSave::LoadInt(counter) >= count; }
};

inline constexpr std::array<Milestone, 6> kMilestones{{
    {Keys::kCoreHacked, 50, "Experienced hacker"},
    {Keys::kCoreHacked, 100, "Master hacker"},
    {Keys::kModulDestroyedCount, 1000, "Icebreaker"},
    {Keys::kModulDestroyedCount, 5000, "Is there an end?"},
    {Keys::kModulDestroyedCount, 15000, "Demolition man"},
    {Keys::kAllDeathCount, 100, "A good start"},
}};

// Reports the milestone that the counter reached with its last step, if there is one.
void ReportMilestone(std::string_view counter, int step = 1);

}  // namespace game
