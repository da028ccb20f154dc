// Reports made while nobody was signed in may have been lost, so after signing in the game reports again
// whatever the store shows as earned.

#include "core/progress/save_load_stats.h"
#include "core/progress/upgrade_manager.h"
#include "services/achievements/milestones.h"
#include "services/report_achievement.h"

namespace game {
namespace {

using Names = std::vector<std::string_view>;

// The chapters whose keys earn achievements; the Cage's do not.
struct KeyGoal {
    int chapter;
    int unlock;  // keys that open the chapter's secret
    int all;
    std::string_view achievement;
};

constexpr std::array<KeyGoal, 8> kKeyGoals{{
    {0, 15, 30, "Ask the Oracle"},
    {1, 15, 30, "The Keeper"},
    {2, 20, 30, "Hack the hacker"},
    {3, 25, 30, "This is a lie"},
    {5, 25, 30, "These Masks..."},
    {6, 25, 30, "It Never Changes"},
    {7, 12, 15, "Who am I?"},
    {8, 12, 15, "Let this world burn!"},
}};

constexpr int kNeuroHits = 20;
constexpr int kSwitches = 100;
constexpr int kElectricScene = 14;
constexpr int kSuperScene = 94;
constexpr int kLastChoiceScene = 182;

void AddKeyAchievements(Names& earned) {
    const auto keys = [](const KeyGoal& goal) {
        return SaveLoadStats::GetPartStat(goal.chapter).DiscoverieNum;
    };
    const auto complete = [&](const KeyGoal& goal) { return keys(goal) >= goal.all; };
    const auto unlocked = [&](const KeyGoal& goal) { return keys(goal) >= goal.unlock; };

    for (const KeyGoal& goal : kKeyGoals) {
        if (complete(goal)) earned.push_back(goal.achievement);
    }
    // The platform knows this name with a Cyrillic first letter in its second word.
    if (std::ranges::all_of(std::span(kKeyGoals).first(kKeyGoals.size() / 2), unlocked))
        earned.push_back("Information \u0441ollector");
    if (std::ranges::all_of(kKeyGoals, unlocked)) earned.push_back("Mysteries of the past");
    if (std::ranges::all_of(kKeyGoals, complete)) earned.push_back("Keymaster");
}

bool HasEveryAbilityFromTheStart() {
    using enum UpgradeManager::Upgrades;
    return std::ranges::all_of(
        std::array{Clone_AvilableOnStart, Electro_AvilableOnStart, Fire_AvilableOnStart,
                   Small_AvilableOnStart, Speed_AvilableOnStart, Super_AvilableOnStart},
        UpgradeManager::GetUpgradeFlag);
}

Names EarnedAchievements() {
    Names earned;
    const auto addIf = [&](bool holds, std::string_view name) {
        if (holds) earned.push_back(name);
    };
    addIf(LoadSave::LoadInt(Keys::kNeuroCount) >= kNeuroHits, "Neuro");
    AddKeyAchievements(earned);
    for (const Milestone& milestone : kMilestones) addIf(milestone.IsReached(), milestone.achievement);
    addIf(HasEveryAbilityFromTheStart(), "Diversification");
    addIf(LoadSave::LoadInt(Keys::kSwitchCount) >= kSwitches, "Changing the configuration");

    const int reached = LoadSave::LoadInt(Keys::kUnlokcedLevel);
    addIf(reached >= kElectricScene, "Electron");
    addIf(reached >= kSuperScene, "Annihilation");
    addIf(reached > kLastChoiceScene,
          LoadSave::LoadInt(Keys::kBecomePartForm) >= 1 ? "Calvomind" : "Brave New World");
    return earned;
}

// Outlives its scene to wait for a sign-in, and goes once it has replayed.
class StartGameCenter final : public Component {
    void OnCreate() override { Self().Persist(); }

    void OnEnable() override {
        Listen(GameServices::Get().LoginFailed, [] { LogLine("User login failed."); });
        // A second sign-in starts a second replay beside the first, which reports its names again.
        Listen(GameServices::Get().LoginSucceeded, [this] { Start(Replay()); });
    }

    void Callbac(bool /*result*/) { bCallbac = true; }

    Routine Replay() {
        co_await Until([] { return GameServices::Get().SignedIn(); });
        for (const std::string_view achievement : EarnedAchievements()) {
            ReportAchievement::Report(achievement, {this, &StartGameCenter::Callbac});
            co_await Until([this] { return bCallbac; });
            bCallbac = false;
        }
        Self().Destroy();
    }

    bool bCallbac = false;
};

const Registered<StartGameCenter> types;

}  // namespace
}  // namespace game
