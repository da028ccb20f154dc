/*
 * Stores achievements and scores under separate prefixes, so an achievement and a leaderboard may
 * share a name. Signing in is answered through a posted reply, not inside the call.
 */
#include "engine/services/game_services.h"

#include <charconv>

#include "engine/services/preferences.h"

namespace engine {
namespace {

std::string AchievementKey(std::string_view name) { return "Achievement/" + std::string(name); }
std::string ScoreKey(std::string_view board) { return "BestScore/" + std::string(board); }

}  // namespace

void GameServices::SignIn() {
    Replies::Post([this] {
        // If two sign-ins are posted before either reply runs, the first sets the flag and the
        // second raises nothing.
        if (!std::exchange(signedIn_, true)) LoginSucceeded.Raise();
    });
}

void GameServices::Unlock(std::string_view achievement, Reply<bool> done) {
    Preferences::SetInt(AchievementKey(achievement), 1);
    Reported.Raise(std::string(achievement));
    done.Send(true);
}

bool GameServices::IsUnlocked(std::string_view achievement) const {
    return Preferences::GetInt(AchievementKey(achievement)) != 0;
}

// Scores are stored as text because they can outgrow the store's integers.
void GameServices::ReportScore(std::int64_t score, std::string_view leaderboard) {
    // Only a higher score is written, so while the best reads as 0, a score of 0 or below is not
    // stored.
    if (score > BestScore(leaderboard)) Preferences::SetString(ScoreKey(leaderboard), std::to_string(score));
}

std::int64_t GameServices::BestScore(std::string_view leaderboard) const {
    const std::string text = Preferences::GetString(ScoreKey(leaderboard));
    std::int64_t score = 0;
    // Text that is empty, not a number or out of range leaves the score at 0.
    std::from_chars(text.data(), text.data() + text.size(), score);
    return score;
}

}  // namespace engine
