// The hub's life cycle and state machine. Its other concerns are in hub/.

#include "core/game_manager.h"

#include "avatar/input_manager.h"
#include "avatar/start_zone.h"
#include "avatar/vureru.h"
#include "core/death_hooks.h"
#include "core/hub/challenges.h"
#include "core/hub/level_mix.h"
#include "core/progress/chapter_parts.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"
#include "core/scene_name.h"
#include "form/switch_forms.h"
#include "interface/interface_canvas.h"
#include "interface/level/ability_panels.h"
#include "interface/level/death_panel.h"
#include "services/quillbern_interface.h"

namespace game {
namespace {

using enum GameManager::GameStates;

constexpr int kMostCoreLasers = 10;

constexpr float kNarrowAspect = 0.5f;
constexpr float kNarrowRadiusFactor = 0.875f;
constexpr float kWideRadiusFactor = 1.2f;
constexpr float kWideSpeedFactor = 1.4f;
constexpr float kWideZoomThreshold = 0.4f;

// Kept in shared storage and not in the hub, because the static LevelNumber must answer without a
// hub instance.
struct LevelNumbering {
    int levelNumber = 0;
};

}  // namespace

void GameManager::Validate() {
    if (CoreLaserModuleWin > kMostCoreLasers) Reject("CoreLaserModuleWin is at most {}", kMostCoreLasers);
}

void GameManager::OnCreate() {
    ReadDifficulty();
    // The cap keeps the number a valid index into kChallenges: with 40 entries, a scene numbered
    // 45 uses entry 39.
    Shared<LevelNumbering>().levelNumber =
        std::min<int>(LevelNumberOf(Scenes::ActiveName()), kChallenges.size() - 1);
    // A scene without a chapter leaves partNumber at 0 and the current part as it was.
    if (const std::optional<int> chapter = ChapterOf(Scenes::ActiveName())) {
        partNumber = *chapter;
        SaveLoadStats::SetCurrentPart(kPartOfChapter[partNumber]);
    }
    const int analyticNumber = GetAnaliticLevelNumber();
    if (LoadSave::RaiseInt("AnaliticMaxLevelNumber", analyticNumber))
        Analytics::Get().SetUserProperty("opened_levels", analyticNumber);
    // The starting state counts as applied, whatever the data set it to, so the first OnFrame sees
    // no change.
    PrevGameState = GameState;
    Instance = this;
    // Must be copied before the first FitToScreen, which overwrites the field on a wide screen; an
    // upright screen gets its figure back from this copy.
    uprightZoomThreshold = PercentMaxGlitchPosZoomCamera;
    // From its creation, so that the avatar finds the new speed when it hears of the new shape.
    ListenUntilDestroyed(Screen::ShapeChangedEvent, &GameManager::FitToScreen);
}

// Most handlers here only assign GameState and leave the work to ApplyState on a later OnFrame.
// Several assignments between two frames therefore collapse into the last one.
void GameManager::OnEnable() {
    Listen(StartZone::GlitchLounchedEvent, &GameManager::OnLaunched);
    Listen(Vureru::GlitchDiedEvent, &GameManager::OnDied);
    Listen(Vureru::HitCoreEvent, [this] { GameState = Win; });
    Listen(QuillbernInterface::WinEvent, [this] {
        // A win from this source counts only during play, so it cannot replace a loss or a state
        // that is still waiting for a launch.
        if (GameState == Run) GameState = Win;
    });
    Listen(DeathPanel::DeathPanelDasableEvent, [this] {
        GameState = Lounch;
        ClearSound();
    });
    Listen(SwitchForms::FormSwitchedEvent, [this] { GameState = Lounch; });
    Listen(InterfaceCanvas::OpenBonuseMenuEvent, [this] {
        if (GameState == Run) GameState = Bonuse;
    });
    Listen(BonuseMenuDisableInAnimation::BonuseMenuDisabledEvent, [this] {
        // If something else, such as a win, has replaced Bonuse meanwhile, closing the menu must
        // neither put the level back into Run nor touch time.
        if (GameState != Bonuse) return;
        GameState = Run;
        ResumeUnlessHeld();
    });
    Listen(ChangeDifficulty::DifficulryChangedEvent, &GameManager::ReadDifficulty);
    // Only noted here; the next OnLose uses it up.
    Listen(SetDeathNumToAnimator::DontRestartFormEvent, [this] { DontRestartForm = true; });

    ListenForTimeControl();
    ListenForPoolLimit();
    ListenForLasers();
    ListenForZoomPermission();
}

void GameManager::OnFirstFrame() {
    RecordEntry();
    // Fits once without waiting for a change of shape, which may never come.
    FitToScreen();
    // A scene exit may have faded the mixer to silence, so the level is set afresh here according
    // to the player's setting.
    Mixer::SetLevel(UpgradeManager::IsSoundOff() ? Mixer::kSilentLevel : 0);
    ClearSound();
    CoreTransform = Object::FindByTag("CoreModule");
    Pause(false);
    // A reference set in the data wins; the search by name runs only when there is none. If that
    // fails too, SetInputActive does nothing.
    if (const Object* named = inputManager ? nullptr : Object::FindByName("InputManager"))
        inputManager = named->Get<InputManager>();
    // Input stays off until OnFrame applies Run.
    SetInputActive(false);
    PrepareEffects();
}

void GameManager::OnFrame() {
    if (GameState != PrevGameState) {
        ApplyState();
        // Read again: a state that a handler assigned meanwhile counts as applied, without its event.
        PrevGameState = GameState;
    }
    // With a limit of 60 seconds, 45 played give 0.25 and 75 give -0.25. It goes by the state just
    // applied, so a launch is reported from the frame that applies it.
    if (PrevGameState == Run || PrevGameState == Bonuse)
        UpdateTimeProgressEvent.Raise(1 - playSeconds / static_cast<float>(GetCurChalange().MaxTime));
}

void GameManager::ApplyState() {
    // Done before any event is raised, so listeners already find input in its new condition. Win
    // keeps it on; every other state but Run turns it off.
    SetInputActive(GameState == Run || GameState == Win);
    switch (GameState) {
        case StartScreen: return;
        case Lounch: return Announce(ClipLounch, LounchEvent);
        case Run: return Announce(ClipRun, RunEvent);
        case Win: return OnWin();
        case Lose: return OnLose();
        case Bonuse: return Announce(ClipBonuse, BonuseEvent);
        case CenterHit: return Announce(ClipCenterHit, CenterHitEvent);
    }
}

void GameManager::PlayStateClip(Asset<SoundClip> clip) {
    // Without a source or a clip the state is merely silent: Announce still raises its event.
    if (AS && clip) AS->PlayClip(clip);
}

void GameManager::Announce(Asset<SoundClip> clip, Event<>& event) {
    PlayStateClip(clip);
    event.Raise();
}

void GameManager::SetInputActive(bool active) {
    if (!inputManager) return;
    active ? inputManager->SetInputIsActiveTrue() : inputManager->SetInputIsActiveFalse();
}

void GameManager::ReadDifficulty() {
    // A cached copy, so it has to be read again whenever the difficulty changes.
    bNormalMode = UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod);
}

// The result panel compares against these to tell what this visit has won.
void GameManager::RecordEntry() {
    LoadSave::ContinueAt(Scenes::ActiveIndex());
    const auto& keys = GetLevelStats().Discoverie;
    // Copied out now because GetLevelStats returns the live record, which a win in this scene will
    // change.
    for (size_t i = 0; i < keys.size(); ++i) LoadSave::SaveInt(Keys::kDiscoverie[i], keys[i]);
    StartPartStats = SaveLoadStats::GetPartStat(partNumber);
}

// From the data's figures, whatever shape the screen had before.
void GameManager::FitToScreen() {
    const float aspect = Screen::Aspect();
    const bool wide = aspect >= 1;
    // An aspect of 1 or more gives 1.2, one below 0.5 gives 0.875, and anything between leaves the
    // radii as the data has them.
    const float radiusFactor = wide ? kWideRadiusFactor : aspect < kNarrowAspect ? kNarrowRadiusFactor : 1;
    // Dividing by the factor already applied undoes it. A radius of 1 is 1.2 on a wide screen;
    // turning narrow multiplies it by 0.875 / 1.2, which gives 0.875 and not 1.05. A second call
    // for the same shape multiplies by 1.
    const float radiusChange = radiusFactor / std::exchange(fittedRadiusFactor, radiusFactor);
    for (float* radius : {&ElectricRadius, &ElectricUpgradedRadius, &SuperRadius, &SuperUpgradedRadius,
                          &InformationRadius, &InformationUpgradedRadius})
        *radius *= radiusChange;
    const float speedFactor = wide ? kWideSpeedFactor : 1;
    // The same scheme: 5.8 becomes 8.12 on a wide screen and returns to 5.8 on an upright one.
    GlitchSpeed *= speedFactor / std::exchange(fittedSpeedFactor, speedFactor);
    PercentMaxGlitchPosZoomCamera = wide ? kWideZoomThreshold : uprightZoomThreshold;
}

Object* GameManager::OriginalGlitch() {
    // Looked up on first use. A failed search is not remembered, so a later call finds an avatar
    // that has appeared since.
    if (!originalGlitch) {
        if (const Vureru* avatar = Object::FindComponent<Vureru>()) originalGlitch = avatar->Self();
    }
    return originalGlitch;
}

void GameManager::SetOriginalGlitch(Object* avatar) { originalGlitch = avatar; }
Object* GameManager::GetCoreTransform() const { return CoreTransform; }
bool GameManager::GetNormalMode() const { return bNormalMode; }
int GameManager::GetDeathCount() const { return DeathCount; }
int GameManager::LevelNumber() { return Shared<LevelNumbering>().levelNumber; }
int GameManager::PartNumber() const { return partNumber; }
int GameManager::GetAnaliticLevelNumber() const {
    const int number = AnalyticsNumberOf(Scenes::ActiveName());
    Log("GetAnaliticLevelNumber {}", number);
    return number;
}
// Returns a copy. The index is in range because OnCreate capped it.
GameManager::Chalange GameManager::GetCurChalange() const { return kChallenges[LevelNumber()]; }

SaveLoadStats::LevelStats& GameManager::GetLevelStats() { return SaveLoadStats::GetLevelStat(LevelNumber()); }

}  // namespace game
