#pragma once

// A scene's name says where it stands in the story: "57_GhostV.0.3." is the third level of the Ghost's
// chapter. Its build index, its level number and its analytics number are three different things.

#include "core/game.h"

namespace game {

// One of the nine chapters that have keys. Their levels are numbered from 0 throughout the game.
struct Chapter {
    std::string_view word;
    int firstLevel;
    int levelCount;
};

// In the order of play, which is also the order in which a name is tested: "JokPrincess" before "Princess".
inline constexpr std::array<Chapter, 9> kChapters{{
    {"Oracle", 0, 10},
    {"Guardian", 10, 10},
    {"Ghost", 20, 10},
    {"JokPrincess", 30, 10},
    {"Cage", 40, 6},
    {"Joker", 46, 10},
    {"Warrior", 57, 10},
    {"Princess", 67, 5},
    {"Mother", 72, 5},
}};

inline constexpr std::array<std::string_view, 11> kVersionMarks{
    "V.0.1", "V.0.2", "V.0.3", "V.0.4", "V.0.5", "V.0.6", "V.0.7", "V.0.8", "V.0.9", "V.1.0", "V.1.1"};

inline bool SceneNameHas(std::string_view word) { return Contains(Scenes::ActiveName(), word); }

// An index into kChapters. The Oracle reborn counts as the Oracle.
std::optional<int> ChapterOf(std::string_view sceneName);
// An index into kVersionMarks.
std::optional<int> VersionOf(std::string_view sceneName);

// Indexes the challenges and the statistics. A name without a chapter counts as the first chapter's.
int LevelNumberOf(std::string_view sceneName);
// What reports call the level: it counts from 1 and leaves room for the fights.
int AnalyticsNumberOf(std::string_view sceneName);

}  // namespace game
