/*
 * Holds the table from which the rest of the interface learns an ability's events, unlock level,
 * upgrades and cooldowns, and the button that displays this state. Hub values are kept as pointers
 * to members, so they are read from the current GameManager at the time of use and not copied into
 * the table.
 */
#include "interface/level/abilities.h"

#include "core/progress/load_save.h"

namespace game {
namespace {

using Hub = GameManager;
using Hud = InterfaceCanvas;

// Rows must stand in the order of EnumBonuses, because RulesOf uses the enum's number as the
// index: Fi is 3 and so the fourth row. The first three rows give no jokerKey and keep the empty
// default.
const std::array<AbilityRules, Hud::kAbilityCount> kAbilities{{
    {EnumBonuses::El, "ElectricBonusePressed", Hud::ElectricBonuseEvent, Hud::RedyElectricBonuseEvent,
     Upgrades::Electro_AvilableOnStart, &Hub::LevelAccessElectric, &Hub::ElectricBonuseCooldown,
     &Hub::ElectricBonuseFastCooldown},
    {EnumBonuses::Cl, "CloneGlitchBonusePressed", Hud::CloneGlitchBonuseEvent,
     Hud::RedyCloneGlitchBonuseEvent, Upgrades::Clone_AvilableOnStart, &Hub::LevelAccessClon,
     &Hub::CloneGlitchBonuseCooldown, &Hub::CloneGlitchBonuseFastCooldown},
    {EnumBonuses::In, "InformationBonusePressed", Hud::InformationBonuseEvent,
     Hud::RedyInformationBonuseEvent, Upgrades::Small_AvilableOnStart, &Hub::LevelAccessInformation,
     &Hub::InformationBonuseCooldown, &Hub::InformationBonuseFastCooldown},
    {EnumBonuses::Fi, "FireBonusePressed", Hud::FireBonuseEvent, Hud::RedyFireBonuseEvent,
     Upgrades::Fire_AvilableOnStart, &Hub::LevelAccessFire, &Hub::FireBonuseCooldown,
     &Hub::FireBonuseFastCooldown, "FireJokerDisable"},
    {EnumBonuses::Cr, "CrazyBonusePressed", Hud::CrazyBonuseEvent, Hud::RedyCrazyBonuseEvent,
     Upgrades::Speed_AvilableOnStart, &Hub::LevelAccessCrazy, &Hub::CrazyBonuseCooldown,
     &Hub::CrazyBonuseFastCooldown, "SpeedJokerDisable"},
    {EnumBonuses::Su, "SuperBonusePressed", Hud::SuperBonuseEvent, Hud::RedySuperBonuseEvent,
     Upgrades::Super_AvilableOnStart, &Hub::LevelAccessSuper, &Hub::SuperBonuseCooldown,
     &Hub::SuperBonuseFastCooldown, "SuperJokerDisable"},
}};

const Registered<AbilityButton> types;

}  // namespace

// Needs a live GameManager. The level itself counts as reached: with an access level of 10, an
// unlocked level of 10 passes and 9 does not.
bool AbilityRules::IsReached() const {
    return LoadSave::LoadInt(Keys::kUnlokcedLevel) >= (*Hub::Instance).*accessLevel;
}

std::span<const AbilityRules> AllAbilities() { return kAbilities; }
const AbilityRules& RulesOf(EnumBonuses bonus) { return kAbilities[static_cast<size_t>(bonus)]; }

void AbilityButton::Describe(Schema<AbilityButton>& s) {
    // SetUsable reaches for the Button without a test, so the object must have one.
    s.Needs<Button>();
    s.Field("Bonus", &AbilityButton::Bonus);
    s.Field("Circle", &AbilityButton::Circle);
    s.Field("Icon", &AbilityButton::Icon);
    s.Field("CooldownText", &AbilityButton::CooldownText);
    s.Field("Loced", &AbilityButton::Loced);
    s.Field("Points", &AbilityButton::Points);
    s.Field("Titles", &AbilityButton::Titles);
}

// The button is blocked even when there is no lock picture to show.
void AbilityButton::SetLocked(bool locked) {
    SetUsable(!locked);
    if (Loced) Loced->SetActive(locked);
}

void AbilityButton::ShowUpgrades(bool allOwned, Color owned, Color missing) {
    // A button without an ability stands for the in-centre shot, whose group begins at this
    // upgrade.
    const Upgrades first = Bonus ? RulesOf(*Bonus).availableOnStart : Upgrades::HitCore_Regeneration1;
    for (int i = 0; i < kUpgradesPerGroup; ++i) {
        // Walks the group's four consecutive upgrades: step 0 is availableOnStart, step 1 is what
        // FastRegeneration returns. With allOwned set, the saved flags are not consulted.
        const bool has = allOwned || UpgradeManager::GetUpgradeFlag(UpgradeAfter(first, i));
        // Marks and names are matched to upgrades by position, and either list may be shorter than
        // four.
        if (i < std::ssize(Points)) Points[i]->SetActive(has);
        if (i < std::ssize(Titles)) Titles[i]->color = has ? owned : missing;
    }
}

}  // namespace game
