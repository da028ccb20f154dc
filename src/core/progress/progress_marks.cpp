// Components that a scene holds only to leave a mark in the stored progress.

#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"

namespace game {
namespace {

using Upgrades = UpgradeManager::Upgrades;

// An empty store reads as hardcore, so the prologue puts a new player on normal.
class SetNormalModOnFirstRun final : public Component {
    void OnFirstFrame() override {
        if (Scenes::ActiveIndex() >= LoadSave::LoadInt(Keys::kUnlokcedLevel))
            UpgradeManager::SetUpgradesVector(Upgrades::NormalMod, true);
    }
};

// Moves a saved game past three scenes at which it must not resume.
class CheckUnlokcedLevelAndSet final : public Component {
    static constexpr int kFirstSkipped = 94;
    static constexpr int kResumeAt = 97;

    void OnFirstFrame() override {
        const int unlocked = LoadSave::LoadInt(Keys::kUnlokcedLevel);
        if (unlocked < kFirstSkipped || unlocked >= kResumeAt) return;
        LoadSave::SaveInt(Keys::kUnlokcedLevel, kResumeAt);
        LoadSave::SaveInt(Keys::kCurrentLevelMap, kResumeAt);
    }
};

// Makes this scene, or one after it, the place where play continues.
class SetCurrentLevelMapOnStart final : public Component {
public:
    int CurrentPlus = 0;

    static void Describe(Schema<SetCurrentLevelMapOnStart>& s) {
        s.Field("CurrentPlus", &SetCurrentLevelMapOnStart::CurrentPlus);
    }

private:
    void OnFirstFrame() override { LoadSave::ContinueAt(Scenes::ActiveIndex() + CurrentPlus); }
};

class SetFirstStartBigUpdate final : public Component {
    void OnFirstFrame() override { LoadSave::SaveInt("FirstStartBigUpdate", 1); }
};

class SetJokerPrincessCompleted final : public Component {
public:
    static void Describe(Schema<SetJokerPrincessCompleted>& s) { s.Hook("Set", &Set); }

    static void Set() { UpgradeManager::SetUpgradesVector(Upgrades::JokerPrincessCompleted, true); }
};

const Registered<SetNormalModOnFirstRun, CheckUnlokcedLevelAndSet, SetCurrentLevelMapOnStart,
                 SetFirstStartBigUpdate, SetJokerPrincessCompleted>
    types;

}  // namespace
}  // namespace game
