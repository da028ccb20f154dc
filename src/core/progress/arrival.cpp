/*
 * Gives a player who starts at a later scene with no stored preferences the progress that reaching
 * it implies.
 */
#include "core/progress/arrival.h"

#include "core/progress/chapter_parts.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"

namespace game {

void StoreArrivalAt(int sceneIndex) {
    // Must precede the writes below, which fill the preferences. Any stored entry leaves
    // everything untouched.
    if (sceneIndex <= 0 || !Preferences::All().empty()) return;
    using enum UpgradeManager::Upgrades;
    // Strictly later: arriving at a scene does not count as having passed it.
    const auto isPast = [&](std::string_view scene) { return sceneIndex > Scenes::IndexOf(scene); };

    LoadSave::ContinueAt(sceneIndex);
    UpgradeManager::SetUpgradesVector(NormalMod, true);
    UpgradeManager::SetUpgradesVector(SuperHit, isPast("25_Tutorial_SuperHit"));
    UpgradeManager::SetUpgradesVector(JokerPrincessCompleted, isPast("101_JokPrincess_Parting"));
    // A scene outside any chapter takes the part of the nearest earlier scene that has one.
    for (int passed = sceneIndex; passed >= 0; --passed) {
        if (const auto chapter = ChapterOf(Scenes::NameOf(passed)))
            return SaveLoadStats::SetCurrentPart(kPartOfChapter[*chapter]);
    }
}

}  // namespace game
