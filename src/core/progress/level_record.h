// Which stored record holds a level's statistics and keys. The reborn Oracle's levels and the Core's borrow
// the first chapter's level numbers for their challenges, but must not add to that chapter's records.
#pragma once

#include "core/scene_name.h"

namespace game {

inline int RecordOfActiveLevel(int levelNumber) {
    constexpr int kFirstRebornRecord = 80;
    constexpr int kFirstCoreRecord = 89;
    if (SceneNameHas("OracleRebornV")) return kFirstRebornRecord + levelNumber;
    if (SceneNameHas("_CoreV")) return kFirstCoreRecord + levelNumber;
    return levelNumber;
}

}  // namespace game
