#pragma once

// What is stored as the current part for each of kChapters.

#include "core/progress/save_load_stats.h"
#include "core/scene_name.h"

namespace game {

inline constexpr auto kPartOfChapter = [] {
    using enum SaveLoadStats::Parts;
    return std::array{Oracle, Guard, Ghost, JokerPrincess, Cage, Joker, Warrior, Princess, Mother};
}();
static_assert(kPartOfChapter.size() == kChapters.size());

// The menu of the chapter played last, counted from 1. The Oracle reborn and the Core have none of their own.
inline std::optional<int> CurrentMenuNumber() {
    const auto found = std::ranges::find(kPartOfChapter, SaveLoadStats::GetCurrentPart());
    if (found == kPartOfChapter.end()) return std::nullopt;
    return static_cast<int>(found - kPartOfChapter.begin()) + 1;
}

inline std::string CurrentMenuScene() { return format("PART_{}_Menu", CurrentMenuNumber().value_or(1)); }

inline bool IsChapterMenu(std::string_view sceneName) {
    return sceneName.starts_with("PART_") && sceneName.ends_with("_Menu");
}

}  // namespace game
