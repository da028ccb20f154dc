/*
 * Keeps per-level statistics in the preference store under keys such as "LVL_12_Time", with one
 * shared record per level in memory. The store is the authority: GetLevelStat refreshes the record
 * from it, and SetStat and AddKey change that record and write it back with Store. Chapter sums
 * are not stored but added up from the levels on request.
 */
#include "core/progress/save_load_stats.h"

#include "core/progress/load_save.h"
#include "core/scene_name.h"

namespace game {
namespace {

using KeySet = std::array<bool, 3>;

// Must exceed the highest record in use. RecordOfActiveLevel can reach 89 + 10 = 99 for the last
// version mark.
constexpr int kLevelRecords = 100;
constexpr std::string_view kCurrentPart = "CurrentPart";

// Speed, dexterity and power, by their stored code. It is not a bit mask.
constexpr std::array<KeySet, 8> kKeysByCode{{
    {false, false, false},
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {true, true, false},
    {false, true, true},
    {true, false, true},
    {true, true, true},
}};

struct Stats {
    std::array<SaveLoadStats::LevelStats, kLevelRecords> levels;
};

std::string KeyOf(int level, std::string_view field) { return format("LVL_{}_{}", level, field); }

void Store(int level, const SaveLoadStats::LevelStats& record) {
    // The table holds all eight combinations of three flags, so the search cannot miss and the
    // code stays within 0 to 7. Speed and power without dexterity give 6.
    const auto code = std::ranges::find(kKeysByCode, record.Discoverie) - kKeysByCode.begin();
    LoadSave::SaveInt(KeyOf(level, "ConnectionTerminated"), record.ConnectionTerminated);
    LoadSave::SaveInt(KeyOf(level, "DataDestroyed"), record.DataDestroyed);
    LoadSave::SaveFloat(KeyOf(level, "Time"), record.Time);
    LoadSave::SaveInt(KeyOf(level, "Discoverie"), static_cast<int>(code));
}

// An unknown chapter stands for the first level alone.
Chapter ChapterAt(int partNum) {
    return partNum >= 0 && partNum < std::ssize(kChapters) ? kChapters[partNum] : Chapter{{}, 0, 1};
}

}  // namespace

SaveLoadStats::LevelStats& SaveLoadStats::GetLevelStat(int levelNum) {
    // A number outside 0 to 99 makes at() throw. A later call for the same level overwrites this
    // same record, so changes not yet passed to Store are lost.
    LevelStats& record = Shared<Stats>().levels.at(levelNum);
    record.ConnectionTerminated = LoadSave::LoadInt(KeyOf(levelNum, "ConnectionTerminated"));
    record.DataDestroyed = LoadSave::LoadInt(KeyOf(levelNum, "DataDestroyed"));
    record.Time = LoadSave::LoadFloat(KeyOf(levelNum, "Time"));
    const int code = LoadSave::LoadInt(KeyOf(levelNum, "Discoverie"));
    // A stored code outside the table leaves the keys as they last were in memory.
    if (code >= 0 && code < std::ssize(kKeysByCode)) record.Discoverie = kKeysByCode[code];
    return record;
}

void SaveLoadStats::SetStat(int levelNum, int deaths, int destroyed, int64_t time, KeySet keys) {
    LevelStats& record = GetLevelStat(levelNum);
    record.ConnectionTerminated += deaths;
    record.DataDestroyed += destroyed;
    record.Time += static_cast<float>(time);
    std::ranges::transform(record.Discoverie, keys, record.Discoverie.begin(), std::logical_or());
    Store(levelNum, record);
}

SaveLoadStats::PartStats SaveLoadStats::GetPartStat(int partNum) {
    const Chapter chapter = ChapterAt(partNum);
    PartStats sums;
    for (int i = 0; i < chapter.levelCount; ++i) {
        const LevelStats& level = GetLevelStat(chapter.firstLevel + i);
        sums.ConnectionTerminated += level.ConnectionTerminated;
        sums.DataDestroyed += level.DataDestroyed;
        sums.Time += level.Time;
        sums.DiscoverieNum += static_cast<int>(std::ranges::count(level.Discoverie, true));
    }
    return sums;
}

void SaveLoadStats::AddKey(int partNum) {
    const Chapter chapter = ChapterAt(partNum);
    for (int level = chapter.firstLevel; level < chapter.firstLevel + chapter.levelCount; ++level) {
        LevelStats& record = GetLevelStat(level);
        // Levels are filled in order, and keys within a level in the order speed, dexterity,
        // power. When the chapter lacks none, nothing is written.
        const auto missing = std::ranges::find(record.Discoverie, false);
        if (missing == record.Discoverie.end()) continue;
        *missing = true;
        Store(level, record);
        return;
    }
}

void SaveLoadStats::ResetStats() {
    // Assigned in place, so references handed out earlier read zeros too. The stored records are
    // then overwritten with zeros, not removed.
    Shared<Stats>() = {};
    for (int level = 0; level < kLevelRecords; ++level) Store(level, {});
}

SaveLoadStats::Parts SaveLoadStats::GetCurrentPart() {
    const auto part = static_cast<Parts>(LoadSave::LoadInt(kCurrentPart));
    return part >= Parts::Oracle && part <= Parts::Core ? part : Parts::Oracle;
}

void SaveLoadStats::SetCurrentPart(Parts part) { LoadSave::SaveInt(kCurrentPart, static_cast<int>(part)); }

}  // namespace game
