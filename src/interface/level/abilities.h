#pragma once

// Everything that tells the six abilities apart, in one table, and the one button that shows any of them.

#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "interface/interface_canvas.h"

namespace game {

using EnumBonuses = InterfaceCanvas::EnumBonuses;
using Upgrades = UpgradeManager::Upgrades;

// Upgrades come in groups of consecutive bits: one for the in-centre shot, then one for each ability.
inline constexpr int kUpgradesPerGroup = 4;
constexpr Upgrades UpgradeAfter(Upgrades first, int steps) {
    return static_cast<Upgrades>(static_cast<int>(first) + steps);
}

struct AbilityRules {
    EnumBonuses bonus;
    const char* pressHook;
    Event<>& fired;
    Event<>& ready;
    Upgrades availableOnStart;  // the first of its group
    int GameManager::*accessLevel;
    float GameManager::*cooldown;
    float GameManager::*fastCooldown;
    // Stored once the Joker has won this ability, which is then missing from his levels.
    std::string_view jokerKey = {};

    Upgrades FastRegeneration() const { return UpgradeAfter(availableOnStart, 1); }
    // Whether the player has come far enough to use it.
    bool IsReached() const;
};

// In the order of EnumBonuses.
std::span<const AbilityRules> AllAbilities();
const AbilityRules& RulesOf(EnumBonuses bonus);

// An ability's place in a menu, or its entry in the overview. InterfaceCanvas finds those below it and keeps
// them up to date. Every part but the button may be left out.
class AbilityButton final : public Component {
public:
    // None for the in-centre shot.
    std::optional<EnumBonuses> Bonus;
    // Fills during the cooldown. An entry without it only informs, and stays usable meanwhile.
    Ref<Image> Circle;
    // Turned upright with the circle when the wheel leans into a wide screen's corner.
    Ref<Image> Icon;
    Ref<Text> CooldownText;
    Ref<Object> Loced;
    // A mark and a name for each of its upgrades.
    std::vector<Ref<Object>> Points;
    std::vector<Ref<Text>> Titles;

    static void Describe(Schema<AbilityButton>& s);

    void SetUsable(bool usable) { Own<Button>().interactable = usable; }
    void SetLocked(bool locked);
    void ShowUpgrades(bool allOwned, Color owned, Color missing);
};

}  // namespace game
