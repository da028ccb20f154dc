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

}  // namespace game
