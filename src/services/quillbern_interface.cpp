/*
 * Switches sound, music and interface, jumps between scenes, and forces wins, losses and
 * level-ups. OnFrame polls the keys and the accelerometer, while the other commands arrive through
 * the hooks bound in Describe. A switch changes its stored setting first, then redraws the labels
 * from storage, then starts a fade or raises an event. Scene jumps all pass through JumpTo, which
 * restores the time scale.
 */
#include "services/quillbern_interface.h"

#include "core/game_manager.h"
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"
#include "core/time/time_scale.h"
#include "interface/result/final_panel.h"
#include "services/some_class.h"

namespace game {
namespace {

constexpr std::string_view kDisableMusic = "DisableMusic";
constexpr std::string_view kDisableInterface = "DisableInterface";

// Compared with a squared length, so no root is needed: 7 means about 2.65 g, while a device at
// rest reads about 1.
constexpr float kShakeSquared = 7;  // in g
constexpr double kSecondsBetweenShakes = 1;
constexpr float kMixerFadeRate = 5;
// A fade stops within this distance of its target, so the loop does not depend on hitting it
// exactly.
constexpr float kMixerTolerance = 1;

// A scene near the end of each chapter, and the progress that goes with having played it.
struct Shortcut {
    std::string_view chapter;
    int scene;
    // May lie above the scene: "Oracle" loads scene 30 and unlocks up to 33.
    int unlocked;
};

constexpr std::array<Shortcut, 11> kShortcuts{{
    {"Oracle", 30, 33},
    {"Guardian", 51, 54},
    {"Ghost", 70, 74},
    {"OracleReborn", 80, 80},
    {"FakePrincess", 99, 102},
    {"Cage", 114, 115},
    {"Joker", 134, 136},
    {"Warrior", 154, 157},
    {"Princess", 164, 166},
    {"Mother", 175, 177},
    {"Core", 181, 181},
}};

// The panel may be used from a paused level, and only a scene with a hub would start time again.
void JumpTo(int scene) {
    SetTimeScale(1);
    Scenes::Load(scene);
}

void Openchapter(const std::string& chapterName) {
    const auto shortcut = std::ranges::find(kShortcuts, chapterName, &Shortcut::chapter);
    // An unknown name goes to scene 0 and leaves progress alone.
    if (shortcut == kShortcuts.end()) return JumpTo(0);
    // Raised rather than set, so a jump back to an early chapter keeps later progress: with 100
    // stored, "Oracle" does not lower it to 33.
    LoadSave::RaiseInt(Keys::kUnlokcedLevel, shortcut->unlocked);
    JumpTo(shortcut->scene);
}

// Wins with just enough experience to pass the player level.
void LevelUp() {
    // If the level takes 100, this leaves 99, and the 2 received make 101. Both are set before the
    // event, so that its listeners find them.
    ExpManager::SetCurEXP(FinalPanel::GetExp(ExpManager::GetCurLVL()) - 1);
    ExpManager::SetRecEXP(2);
    QuillbernInterface::WinEvent.Raise();
}

// Any non-zero value becomes 0, and 0 becomes 1.
void Flip(std::string_view key) { LoadSave::SaveInt(key, LoadSave::LoadInt(key) == 0); }

// Paced by the time since the game started, so all but instant.
Routine FadeMixerTo(float target) {
    while (std::abs(Mixer::Level() - target) > kMixerTolerance) {
        Mixer::SetLevel(Lerp(Mixer::Level(), target, Time::UnscaledNow() * kMixerFadeRate));
        co_await FrameEnd();
    }
}

// Marks the panel's own object. The pointer is the player's finger, so it stays visible and free either way.
class QuillbernPanel final : public Component {};

const Registered<QuillbernInterface, QuillbernPanel> types;

}  // namespace

void QuillbernInterface::Describe(Schema<QuillbernInterface>& s) {
    s.Field("animator", &QuillbernInterface::animator).Required();
    s.Field("SwitchSoundsButtonText", &QuillbernInterface::SwitchSoundsButtonText).Required();
    s.Field("SwitchMusicButtonText", &QuillbernInterface::SwitchMusicButtonText).Required();
    s.Field("SwitchInterfaceButtonText", &QuillbernInterface::SwitchInterfaceButtonText).Required();

    s.Hook("SwitchSounds", &QuillbernInterface::SwitchSounds);
    s.Hook("SwitchMusic", &QuillbernInterface::SwitchMusic);
    s.Hook("SwitchInterface", &QuillbernInterface::SwitchInterface);
    s.Hook("PrevLevel", [] { JumpTo(Scenes::ActiveIndex() - 1); });
    s.Hook("ReloadLevel", [] { JumpTo(Scenes::ActiveIndex()); });
    s.Hook("NextLevel", [] { JumpTo(Scenes::ActiveIndex() + 1); });
    s.Hook("Openchapter", &Openchapter);
    s.Hook("Win", WinEvent);
    s.Hook("Lose", LoseEvent);
    s.Hook("LevelUp", &LevelUp);
    s.Hook("GetKey", [] {
        if (GameManager::Instance) SaveLoadStats::AddKey(GameManager::Instance->PartNumber());
    });
    s.Hook("ResetCohortDay", [] {
        if (SomeClass::Instance) SomeClass::Instance->ResetCohortDay();
    });
    s.Hook("RestartTimer", [] {
        if (SomeClass::Instance) SomeClass::Instance->publicRestartTimer();
    });
}

void QuillbernInterface::OnCreate() {
    instance = this;
    // Started here, so shakes in the first second are ignored as well.
    sinceShake.Start();
}

void QuillbernInterface::OnFirstFrame() { ShowLabels(); }

void QuillbernInterface::OnFrame() {
    if (Input::Pressed(Key::Digit1)) SwitchSounds();
    if (Input::Pressed(Key::Digit2)) SwitchMusic();
    if (Input::Pressed(Key::Digit3)) SwitchInterface();
    // A key and a shake in the same frame toggle twice.
    if (Input::Pressed(Key::BackQuote)) TogglePanel();
    if (WasShaken()) TogglePanel();
}

void QuillbernInterface::TogglePanel() { animator->SetBool("ON", !animator->GetBool("ON")); }

bool QuillbernInterface::WasShaken() {
    // A squared length of exactly 7 counts, but a shake exactly one second after the last does
    // not. Only an accepted shake restarts the watch, so constant shaking toggles about once a
    // second rather than never again.
    if (LengthSquared(Input::Acceleration()) < kShakeSquared || sinceShake.Seconds() <= kSecondsBetweenShakes)
        return false;
    sinceShake.Restart();
    return true;
}

void QuillbernInterface::SwitchSounds() {
    // The new state, not the current one: it is saved, and it picks the fade's target.
    const bool off = !UpgradeManager::IsSoundOff();
    UpgradeManager::SetAdditionalUpgradesVector(UpgradeManager::AdditionalUpgrades::SoundOff, off);
    ShowLabels();
    // Replaces a fade still under way, as two at once would pull the level towards different
    // targets.
    Restart(IESetMixerVol, FadeMixerTo(off ? Mixer::kSilentLevel : 0));
}

void QuillbernInterface::SwitchMusic() {
    Flip(kDisableMusic);
    ShowLabels();
    // Raised after the flip, so a listener that reads the setting gets the new value.
    MusicSwitchedEvent.Raise();
}

void QuillbernInterface::SwitchInterface() {
    Flip(kDisableInterface);
    ShowLabels();
    InterfaceSwitchedEvent.Raise();
}

void QuillbernInterface::ShowLabels() {
    const auto label = [](std::string_view name, bool off) {
        return format("{} {}", name, off ? "OFF" : "ON");
    };
    SwitchSoundsButtonText->text = label("Sound", UpgradeManager::IsSoundOff());
    SwitchMusicButtonText->text = label("Music", LoadSave::LoadInt(kDisableMusic));
    SwitchInterfaceButtonText->text = label("Interface", LoadSave::LoadInt(kDisableInterface));
}

}  // namespace game
