/*
 * Packs upgrades and settings into two stored integers, one bit per flag, each held by a FlagSet
 * that also remembers the last value seen. The plain getters reload from the store first, while
 * the DontRefresh ones answer from memory. Difficulty is the NormalMod bit of the upgrades, which
 * ChangeDifficulty sets before raising its event.
 */
#include "core/progress/upgrade_manager.h"

#include "core/progress/load_save.h"

namespace game {
namespace {

// One stored set of 32 flags, remembered as it was last read or written.
template <class Flag>
class FlagSet {
public:
    explicit FlagSet(std::string_view key) : key_(key) {}

    FlagSet& Reload() {
        bits_ = static_cast<uint32_t>(LoadSave::LoadInt(key_));
        return *this;
    }
    bool Has(Flag flag) const { return bits_ & Mask(flag); }
    void Set(Flag flag, bool value) { Store(value ? bits_ | Mask(flag) : bits_ & ~Mask(flag)); }
    void Clear() { Store(0); }
    bool IsStored() const { return Preferences::Has(key_); }

private:
    // Shifts an unsigned one, so that even bit 31, Null, is well defined. NormalMod is bit 29.
    static uint32_t Mask(Flag flag) { return 1u << static_cast<int>(flag); }

    void Store(uint32_t bits) {
        bits_ = bits;
        LoadSave::SaveInt(key_, static_cast<int>(bits));
    }

    std::string_view key_;
    uint32_t bits_ = 0;
};

struct FlagSets {
    FlagSet<UpgradeManager::Upgrades> upgrades{"UpgradesVector"};
    FlagSet<UpgradeManager::AdditionalUpgrades> settings{"AdditionalUpgradesVector"};
};

auto& UpgradeSet() { return Shared<FlagSets>().upgrades; }
auto& SettingSet() { return Shared<FlagSets>().settings; }

void ChooseDifficulty(bool normal) {
    UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::NormalMod, normal);
    // Raised after the flag is stored, so a listener that reads the difficulty gets the new one.
    ChangeDifficulty::DifficulryChangedEvent.Raise();
}

const Registered<ChangeDifficulty> types;

}  // namespace

bool UpgradeManager::GetUpgradeFlag(Upgrades upgrade) { return UpgradeSet().Reload().Has(upgrade); }
// Before the first read or write of the set in a run, this finds every flag clear.
bool UpgradeManager::GetUpgradeFlag_DontRefresh(Upgrades upgrade) { return UpgradeSet().Has(upgrade); }
void UpgradeManager::SetUpgradesVector(Upgrades upgrade, bool value) {
    // The whole integer is written back, so it is reloaded first. Otherwise setting one flag would
    // undo others stored since the last read.
    UpgradeSet().Reload().Set(upgrade, value);
}
// NormalMod goes with the rest, which leaves the game on hardcore.
void UpgradeManager::ResetUpgradesVector() { UpgradeSet().Clear(); }

bool UpgradeManager::GetAdditionalUpgradeFlag(AdditionalUpgrades setting) {
    // The first question about any setting writes an empty set, so the key exists from then on.
    if (!SettingSet().IsStored()) SettingSet().Clear();
    return SettingSet().Reload().Has(setting);
}

bool UpgradeManager::GetAdditionalUpgradeFlag_DontRefresh(AdditionalUpgrades setting) {
    return SettingSet().Has(setting);
}

void UpgradeManager::SetAdditionalUpgradesVector(AdditionalUpgrades setting, bool value) {
    SettingSet().Reload().Set(setting, value);
}

void UpgradeManager::ResetAdditionalUpgradesVector() { SettingSet().Clear(); }

void ChangeDifficulty::Describe(Schema<ChangeDifficulty>& s) {
    s.Hook("Change", &ChangeDifficulty::Change);
    s.Hook("SetHard", &ChangeDifficulty::SetHard);
    s.Hook("SetNormal", &ChangeDifficulty::SetNormal);
}

void ChangeDifficulty::Change() {
    ChooseDifficulty(!UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod));
}
void ChangeDifficulty::SetHard() { ChooseDifficulty(false); }
void ChangeDifficulty::SetNormal() { ChooseDifficulty(true); }

}  // namespace game
