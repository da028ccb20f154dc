/*
 * Turns a scene's name into its chapter, version, level number and analytics number by searching
 * it for known words, the first match in table order winning. "57_GhostV.0.3." gives level 20 + 2
 * = 22 and analytics number 23 + 2 = 25.
 */
#include "core/scene_name.h"

namespace game {
namespace {

struct AnalyticsBase {
    std::string_view word;
    int first;
    // A fight takes the number before this version.
    int versionAfterFight = kVersionMarks.size();
};

// A word that contains another must come before it, or "OracleReborn" would be taken for "Oracle".
constexpr std::array<AnalyticsBase, 11> kAnalyticsBases{{
    {"OracleReborn", 34},
    {"Oracle", 1},
    {"Guardian", 12},
    {"Ghost", 23},
    {"JokPrincess", 39},
    {"Cage", 50},
    {"Joker", 56},
    {"Warrior", 67, 5},
    {"Princess", 79},
    {"Mother", 84},
    {"Core", 90},
}};

template <class Table, class Word>
std::optional<int> FirstNamedIn(std::string_view sceneName, const Table& table, Word word) {
    const auto found = std::ranges::find_if(
        table, [&](std::string_view part) { return Contains(sceneName, part); }, word);
    if (found == table.end()) return std::nullopt;
    return static_cast<int>(found - table.begin());
}

}  // namespace

std::optional<int> ChapterOf(std::string_view sceneName) {
    return FirstNamedIn(sceneName, kChapters, &Chapter::word);
}

std::optional<int> VersionOf(std::string_view sceneName) {
    return FirstNamedIn(sceneName, kVersionMarks, std::identity());
}

int LevelNumberOf(std::string_view sceneName) {
    return kChapters[ChapterOf(sceneName).value_or(0)].firstLevel + VersionOf(sceneName).value_or(0);
}

int AnalyticsNumberOf(std::string_view sceneName) {
    const int version = VersionOf(sceneName).value_or(0);
    const std::optional<int> row = FirstNamedIn(sceneName, kAnalyticsBases, &AnalyticsBase::word);
    if (!row) return 1 + version;
    const AnalyticsBase& base = kAnalyticsBases[*row];
    // For the Warrior, V.0.5 is version 4 and gives 71, while V.0.6 is version 5 and gives 73,
    // leaving 72 free. Elsewhere the default of 11 lies above any version, so nothing shifts.
    return base.first + version + (version >= base.versionAfterFight ? 1 : 0);
}

}  // namespace game
