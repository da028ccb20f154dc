#include "services/logo_object.h"

#include "core/flow/public_next_level.h"
#include "core/progress/load_save.h"
#include "services/play_reports.h"

namespace game {
namespace {

// Until then there is no menu to return to.
constexpr int kLastPrologueScene = 8;

// The rest of the game loads these indices unchecked, so they are put right on the way in: past the story's
// last scene, or at an unlisted file's -1, as play itself may leave them. An index that no play stores is
// damage, and the store is set aside rather than written over.
void RepairProgress() {
    // The map and its loader follow the last scene of the story.
    const int lastScene = Scenes::IndexOf("MapLoader") - 1;
    const auto repair = [&](std::string_view key, int lowest) {
        const int stored = LoadSave::LoadInt(key);
        if (stored < lowest || stored > Scenes::Count()) return Preferences::SetAsideAsDamaged(key);
        LoadSave::SaveInt(key, std::clamp(stored, 0, lastScene));
    };
    repair(Keys::kUnlokcedLevel, 0);
    repair(Keys::kCurrentLevelMap, -1);
}

// Goes on to the next scene at the first touch.
class LogoTapToContinue final : public Component {
public:
    Ref<PublicNextLevel> nextLevel;

    static void Describe(Schema<LogoTapToContinue>& s) {
        s.Field("nextLevel", &LogoTapToContinue::nextLevel).Required();
        s.Hook("Continue", &LogoTapToContinue::Continue).LeadsOn();
    }

    void Continue() { nextLevel->NextLevel(); }

private:
    void OnFrame() override {
        if (Input::PointerPressed()) Continue();
    }
};

const Registered<Logo_object, LogoTapToContinue> types;

}  // namespace

void Logo_object::Describe(Schema<Logo_object>& s) {
    s.Inherit<SceneExit>();
    s.Field("SetProgress", &Logo_object::SetProgress);
    s.Field("FirstStartLevelName", &Logo_object::FirstStartLevelName).Required();
    s.Field("OtherLevelName", &Logo_object::OtherLevelName).Required();
    s.Hook("NextLevel", &Logo_object::NextLevel).LeadsOn();
}

void Logo_object::NextLevel() {
    LeaveOnce([this] { LoadNextLevel(); }, &NextLevelEvent);
}

void Logo_object::LoadNextLevel() const {
    if (!SetProgress) return;
    RepairProgress();
    const int unlocked = LoadSave::LoadInt(Keys::kUnlokcedLevel);
    if (unlocked > kLastPrologueScene) return Scenes::Load(OtherLevelName);
    if (unlocked > Scenes::ActiveIndex()) return Scenes::Load(unlocked);
    SendTutorialStep(1, "Tutorial_Step_1_Start");
    Scenes::Load(FirstStartLevelName);
}

}  // namespace game
