// Hooks that change the scene at once, without a fade.

#include "core/time/time_scale.h"

namespace game {
namespace {

// Time goes back to 1 before the load, so a scene asked for while time is slowed or paused is not
// loaded at that speed.
void LoadAtNormalSpeed(std::string_view scene) {
    SetTimeScale(1);
    Scenes::Load(scene);
}

class LoadLevel final : public Component {
public:
    std::string LevelName;

    static void Describe(Schema<LoadLevel>& s) {
        s.Field("LevelName", &LoadLevel::LevelName).Required();
        // LevelName is read when the hook fires, so the value that counts is the one it holds
        // then.
        s.Hook("Load", [](LoadLevel& self) { LoadAtNormalSpeed(self.LevelName); }).LeadsOn();
    }
};

class ReloadLevel final : public Component {
public:
    static void Describe(Schema<ReloadLevel>& s) {
        // No LeadsOn here: the load returns to the same scene instead of going on to another.
        s.Hook("ReloadLevel_", [] { Scenes::Load(Scenes::ActiveIndex()); });
    }
};

class LoadPrevLevel final : public Component {
public:
    static void Describe(Schema<LoadPrevLevel>& s) {
        s.Hook("LoadPreviousLevel", &LoadPreviousLevel).LeadsOn();
    }

    static void LoadPreviousLevel() {
        Time::SetScale(1);
        // Goes by build order: from index 7 it loads 6. It needs a scene before this one, so it
        // has no place at index 0.
        Scenes::Load(Scenes::ActiveIndex() - 1);
    }
};

// Where both endings meet.
class GoToOmbry final : public Component {
public:
    static void Describe(Schema<GoToOmbry>& s) {
        // The destination is fixed by name, so moving scenes about in the build order does not
        // change it, but renaming that scene does.
        s.Hook("goToOmbry", [] { LoadAtNormalSpeed("OMBRY 2 Final"); }).LeadsOn();
    }

private:
    void OnFirstFrame() override { LogLine(Self().Name()); }
};

// Takes its hooks and does nothing.
class TapPrevLVL final : public Component {
public:
    float Delay = 1;

    static void Describe(Schema<TapPrevLVL>& s) {
        s.Field("Delay", &TapPrevLVL::Delay);
        for (const char* hook : {"StartLoadPrevScene", "StartLoadNextScene", "Stop"}) s.Hook(hook, [] {});
    }
};

const Registered<LoadLevel, ReloadLevel, LoadPrevLevel, GoToOmbry, TapPrevLVL> types;

}  // namespace
}  // namespace game
