#pragma once

// What the player has achieved in each level, summed over its wins, and in each chapter. Levels go by level
// number, not build index. Chapters go by an index from 0 to 8, which skips OracleReborn and so is not Parts.

#include "core/game.h"

namespace game {

struct SaveLoadStats {
    enum class Parts {
        Oracle,
        Guard,
        Ghost,
        OracleReborn,
        JokerPrincess,
        Cage,
        Joker,
        Warrior,
        Princess,
        Mother,
        Core
    };
    friend constexpr auto NamesOf(Parts) {
        return "Oracle Guard Ghost OracleReborn JokerPrincess Cage Joker Warrior Princess Mother Core";
    }

    struct LevelStats {
        int ConnectionTerminated = 0;      // deaths
        int DataDestroyed = 0;             // modules
        float Time = 0;                    // milliseconds
        std::array<bool, 3> Discoverie{};  // the keys of speed, dexterity and power
    };

    struct PartStats {
        int ConnectionTerminated = 0;
        int DataDestroyed = 0;
        float Time = 0;
        int DiscoverieNum = 0;  // keys held
    };

    // The level's one record, freshly read. It stays at its address for the whole run.
    static LevelStats& GetLevelStat(int levelNum);
    // Adds a won attempt, its time in milliseconds. Keys are never taken away.
    static void SetStat(int levelNum, int deaths, int destroyed, int64_t time, std::array<bool, 3> keys);
    static PartStats GetPartStat(int partNum);
    // Grants the chapter's first missing key.
    static void AddKey(int partNum);
    static void ResetStats();

    // The chapter of the level entered last.
    static Parts GetCurrentPart();
    static void SetCurrentPart(Parts part);
};

}  // namespace game
