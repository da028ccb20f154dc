/*
 * Leaves a scene through the shared fade and then loads the next one, a branch, the same scene
 * again, the map or a menu. Each of these hooks hands its load to LeaveOnce, which runs it only
 * after the dark, so scene indices and stored values are read at that moment and not at the
 * request. The hooks of one component share a single flag: after NextLevel, a LoadMap on the same
 * component is ignored. Quitting goes around both the fade and the flag.
 */
#include "core/flow/public_next_level.h"

#include "core/progress/chapter_parts.h"
#include "core/progress/load_save.h"

namespace game {
namespace {

void LoadMapLoader() {
    // Stored before the load, while the active index is still that of the level being left.
    LoadSave::SaveInt(Keys::kCurrentLevelMap, Scenes::ActiveIndex());
    Scenes::LoadAsync(Scenes::IndexOf("MapLoader"));
}

// Goes to one of two scenes by a stored choice. It stores no progress, so the branches must meet again.
class BranchPublicNextLevel final : public SceneExit {
public:
    // The final delay then stretches with slowed time: one second at a scale of 0.5 takes two real
    // ones.
    BranchPublicNextLevel() { waitsInGameTime = true; }

    std::string BranchParameterName;
    std::string ZeroParameterSceneName;
    std::string NonzeroParameterSceneName;

    static void Describe(Schema<BranchPublicNextLevel>& s) {
        s.Inherit<SceneExit>();
        s.Field("BranchParameterName", &BranchPublicNextLevel::BranchParameterName).Required();
        s.Field("ZeroParameterSceneName", &BranchPublicNextLevel::ZeroParameterSceneName).Required();
        s.Field("NonzeroParameterSceneName", &BranchPublicNextLevel::NonzeroParameterSceneName).Required();
        s.Hook("NextLevel", &BranchPublicNextLevel::NextLevel).LeadsOn();
    }

    void NextLevel() {
        LeaveOnce([this] {
            // Anything above 0 picks the nonzero scene; a negative value goes the same way as 0.
            const bool chosen = LoadSave::LoadInt(BranchParameterName) > 0;
            Scenes::Load(chosen ? NonzeroParameterSceneName : ZeroParameterSceneName);
        });
    }
};

const Registered<PublicNextLevel, BranchPublicNextLevel> types;

}  // namespace

void PublicNextLevel::Describe(Schema<PublicNextLevel>& s) {
    s.Inherit<SceneExit>();
    s.Field("SetProgress", &PublicNextLevel::SetProgress);
    s.Field("IncrementUnlocidLevel", &PublicNextLevel::IncrementUnlocidLevel);
    s.Hook("NextLevel", &PublicNextLevel::NextLevel).LeadsOn();
    s.Hook("ReloadLevel", &PublicNextLevel::ReloadLevel);
    s.Hook("LoadMap", &PublicNextLevel::LoadMap).LeadsOn();
    s.Hook("LoadMainMenu", &PublicNextLevel::LoadMainMenu).LeadsOn();
    s.Hook("ExitGame", &PublicNextLevel::ExitGame);
}

void PublicNextLevel::NextLevel() {
    LeaveOnce([this] { LoadNextLevel(); }, &NextLevelEvent);
}

void PublicNextLevel::ReloadLevel() {
    LeaveOnce([] { Scenes::Load(Scenes::ActiveIndex()); }, &NextLevelEvent);
}

void PublicNextLevel::LoadMap() { LeaveOnce(LoadMapLoader, &NextLevelEvent); }
void PublicNextLevel::LoadMainMenu() {
    LeaveOnce([] { Scenes::Load(CurrentMenuScene()); }, &NextLevelEvent);
}
void PublicNextLevel::ExitGame() { Device::Get().Quit(); }

void PublicNextLevel::LoadNextLevel() const {
    // From scene 7 with an increment of 2, a stored 5 leads to ContinueAt(9), while a stored 10 is
    // left alone, so replaying an early level takes nothing back. The increment affects only what
    // is unlocked: the scene loaded is still 8.
    const int unlocked = Scenes::ActiveIndex() + IncrementUnlocidLevel;
    if (SetProgress && LoadSave::LoadInt(Keys::kUnlokcedLevel) < unlocked) LoadSave::ContinueAt(unlocked);
    Scenes::Load(Scenes::ActiveIndex() + 1);
}

}  // namespace game
