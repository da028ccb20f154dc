#pragma once

// Two stored sets of flags: the player's upgrades, with the difficulty among them, and the settings. An
// enumerator's value is its bit in saved games, so the order is fixed. Upgrades come four to an ability;
// Small is the information ability and Speed the crazy one.

#include "core/game.h"

namespace game {

struct UpgradeManager {
    enum class Upgrades {
        HitCore_Regeneration1,
        HitCore_Regeneration2,
        HitCore_Regeneration3,
        HitCore_Regeneration4,
        Electro_AvilableOnStart,
        Electro_FastRegeneration,
        Electro_Duration,
        Electro_Radius,
        Clone_AvilableOnStart,
        Clone_FastRegeneration,
        Clone_Triple,
        Clone_,
        Small_AvilableOnStart,
        Small_FastRegeneration,
        Small_Duration,
        Small_Radius,
        Fire_AvilableOnStart,
        Fire_FastRegeneration,
        Fire_Duration,
        Fire_Radius,
        Speed_AvilableOnStart,
        Speed_FastRegeneration,
        Speed_Duration,
        Speed_ElectroCompatibility,
        Super_AvilableOnStart,
        Super_FastRegeneration,
        Super_NonStandartDestruction,
        Super_Radius,
        SuperHit,   // the super strike has been learned
        NormalMod,  // clear on hardcore
        JokerPrincessCompleted,
        Null,
    };
    friend constexpr auto NamesOf(Upgrades) {
        return "HitCore_Regeneration1 HitCore_Regeneration2 HitCore_Regeneration3 HitCore_Regeneration4 "
               "Electro_AvilableOnStart Electro_FastRegeneration Electro_Duration Electro_Radius "
               "Clone_AvilableOnStart Clone_FastRegeneration Clone_Triple Clone_ "
               "Small_AvilableOnStart Small_FastRegeneration Small_Duration Small_Radius "
               "Fire_AvilableOnStart Fire_FastRegeneration Fire_Duration Fire_Radius "
               "Speed_AvilableOnStart Speed_FastRegeneration Speed_Duration Speed_ElectroCompatibility "
               "Super_AvilableOnStart Super_FastRegeneration Super_NonStandartDestruction Super_Radius "
               "SuperHit NormalMod JokerPrincessCompleted Null";
    }

    enum class AdditionalUpgrades {
        VibrationOff,
        NotifyAvailable,
        ThreeDTouchOn,
        Tutorial_DeathScreen,
        SoundOff,
        NotificationOff
    };

    static bool GetUpgradeFlag(Upgrades upgrade);
    // From the set as it was last read or written.
    static bool GetUpgradeFlag_DontRefresh(Upgrades upgrade);
    static void SetUpgradesVector(Upgrades upgrade, bool value);
    static void ResetUpgradesVector();

    static bool GetAdditionalUpgradeFlag(AdditionalUpgrades setting);
    static bool GetAdditionalUpgradeFlag_DontRefresh(AdditionalUpgrades setting);
    static void SetAdditionalUpgradesVector(AdditionalUpgrades setting, bool value);
    static void ResetAdditionalUpgradesVector();

    static bool IsSoundOff() { return GetAdditionalUpgradeFlag(AdditionalUpgrades::SoundOff); }
};

// The menus' switch between normal and hardcore.
class ChangeDifficulty final : public Component {
public:
    // After every choice, even of the difficulty already set.
    static inline Event<> DifficulryChangedEvent;

    static void Describe(Schema<ChangeDifficulty>& s);

    static void Change();
    static void SetHard();
    static void SetNormal();
};

}  // namespace game
