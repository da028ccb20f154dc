// The title and the chapter menus. A chapter menu has an outside, which shows the chapter, and an inside
// with the choices. It stands right before its chapter's first scene, and going inside unlocks that scene.

#include "core/easing.h"
#include "core/flow/public_next_level.h"
#include "core/localisation/localize_text.h"
#include "core/progress/chapter_parts.h"
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"
#include "presentation/animators/set_animators_bool.h"
#include "services/play_reports.h"
#include "services/some_class.h"

namespace game {
namespace {

using Upgrades = UpgradeManager::Upgrades;

// Settings, the language, the time played and the achievements outlast a new game.
constexpr std::string_view kKeysOfAGame[] = {
    Keys::kUnlokcedLevel,  Keys::kPoints,      Keys::kCoreHacked,          Keys::kAllDeathCount,
    Keys::kNeuroCount,     Keys::kSwitchCount, Keys::kModulDestroyedCount, Keys::kUnitPrincess,
    Keys::kBecomePartForm, "FireJokerDisable", "SpeedJokerDisable",        "SuperJokerDisable",
    "TrueJokerAnswer1",    "TrueJokerAnswer2", "TrueJokerAnswer3",         "AbilitiesPanelTutorial",
};

void StartNewGame() {
    for (const std::string_view key : kKeysOfAGame) LoadSave::SaveInt(key, 0);
    UpgradeManager::ResetUpgradesVector();
    UpgradeManager::SetUpgradesVector(Upgrades::NormalMod, true);
    SaveLoadStats::ResetStats();
    ExpManager::Reset();
    Analytics::Get().Send("New_Game", {{"Difficulty", DifficultyName()}});
    Scenes::Load("0_3_Citate");
}

void ContinueGame() {
    const int menu = Scenes::ActiveIndex();
    const int furthest = LoadSave::LoadInt(Keys::kUnlokcedLevel);
    if (furthest == menu) {
        Scenes::LoadAsync(Scenes::IndexOf("MapLoader"));
        return;
    }
    // Late in the game a player goes back for keys, and carries on where they left off. But this menu and
    // the scene that leads to it would only bring them here again.
    const int last = LoadSave::LoadInt(Keys::kCurrentLevelMap);
    const bool leadsOn = last != 0 && last != menu && last != menu - 1;
    Scenes::Load(leadsOn && UpgradeManager::GetUpgradeFlag(Upgrades::JokerPrincessCompleted) ? last
                                                                                             : furthest);
}

class Calvorinth_MainMenu final : public SceneExit {
public:
    Ref<Animator> CalvorinthAnimator, Glitch_worldAnimator, BackgroundAnimator;
    Ref<SetAnimatorsBool> Menu_SetAnimatorsBool;
    Ref<PublicNextLevel> publicNextLevel;

    static void Describe(Schema<Calvorinth_MainMenu>& s) {
        using M = Calvorinth_MainMenu;
        s.Field("CalvorinthAnimator", &M::CalvorinthAnimator).Required();
        s.Field("Glitch_worldAnimator", &M::Glitch_worldAnimator).Required();
        s.Field("BackgroundAnimator", &M::BackgroundAnimator).Required();
        s.Field("Menu_SetAnimatorsBool", &M::Menu_SetAnimatorsBool).Required();
        s.Field("BlackScreen", &M::BlackScreen).Required();
        s.Field("SilenceStart", &M::SilenceStart);
        s.Field("publicNextLevel", &M::publicNextLevel).Required();
        s.Hook("ShowSwipe", [](M& self) { self.Menu_SetAnimatorsBool->SetAnimatorsBool_(0); });
        s.Hook("Inside", &M::Inside);
        s.Hook("SetProgress", &SetProgress);
        s.Hook("Continue", [](M& self) { return self.FadeThen(ContinueGame); }).LeadsOn();
        s.Hook("NewGame", [](M& self) { return self.FadeThen(StartNewGame); }).LeadsOn();
        s.Hook("SelectLevel", [](M& self) {
             return self.FadeThen([&self] { self.publicNextLevel->LoadMap(); });
         }).LeadsOn();
    }

    void Inside() {
        for (Animator* animator : {CalvorinthAnimator, Glitch_worldAnimator, BackgroundAnimator})
            animator->SetBool("Inside", true);
        SetProgress();
    }

    static void SetProgress() { LoadSave::RaiseInt(Keys::kUnlokcedLevel, Scenes::ActiveIndex() + 1); }

private:
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeRate = 2;
    // Steps at frame ends, and the one that reaches black mutes and leaves in that same frame.
    static constexpr Ends kFadeEnds = Ends::Snap().FromFrameEnd().AfterStep();

    void OnDisable() override { BookPlayedTime(); }

    // The overlay is there from the start, still clear, to stop any further touch.
    Routine FadeThen(std::function<void()> leave) {
        Darken(0);
        co_await Seconds(kFadeDelay);
        const auto darken = [this](float opacity) { Darken(opacity); };
        co_await EaseWith(0.0f, 1, kFadeRate, darken, kFadeEnds);
        leave();
    }
};

// The outside of a chapter menu.
class GlitchAndCalvorinthAnimationManager final : public Component {
public:
    Ref<SetAnimatorsBool> setAnimatorsBool;
    Ref<Animator> StarrtPAnelAnimator;
    Ref<Object> NextButton;

    static void Describe(Schema<GlitchAndCalvorinthAnimationManager>& s) {
        using M = GlitchAndCalvorinthAnimationManager;
        s.Field("setAnimatorsBool", &M::setAnimatorsBool).Required();
        s.Field("StarrtPAnelAnimator", &M::StarrtPAnelAnimator);
        s.Field("NextButton", &M::NextButton).Required();
        s.Hook("ShowPart", &M::ShowPart);
        s.Hook("ShowSwipeToStart", &M::ShowSwipeToStart);
        s.Hook("Inside", &M::Inside);
    }

    void ShowPart() {
        if (StarrtPAnelAnimator) StarrtPAnelAnimator->SetEnabled(true);
    }

    void ShowSwipeToStart() {
        if (!IEnumerator.IsHeld()) IEnumerator = Start(ShowNextButton());
    }

    void Inside() {
        if (std::exchange(InsideFlag, true)) return;
        setAnimatorsBool->SetAnimatorsBool_(0);
        StopRoutines();
    }

private:
    static constexpr float kHintDelay = 2;

    void OnEnable() override { BookPlayedTime(); }
    void OnDisable() override { BookPlayedTime(); }

    Routine ShowNextButton() {
        co_await Seconds(kHintDelay);
        NextButton->SetActive(true);
    }

    RoutineHandle IEnumerator;
    bool InsideFlag = false;
};

// Shows the art of the chapter played last, if that is one of the first three.
class SetPartMenu final : public Component {
public:
    Ref<Object> CalvorinthOracle, CalvorinthGuard, CalvorinthGhost;

    static void Describe(Schema<SetPartMenu>& s) {
        s.Field("CalvorinthOracle", &SetPartMenu::CalvorinthOracle).Required();
        s.Field("CalvorinthGuard", &SetPartMenu::CalvorinthGuard).Required();
        s.Field("CalvorinthGhost", &SetPartMenu::CalvorinthGhost).Required();
    }

private:
    void OnFirstFrame() override {
        using enum SaveLoadStats::Parts;
        LogLine("!!!SetPartMenu " + Self().Name());
        const SaveLoadStats::Parts part = SaveLoadStats::GetCurrentPart();
        CalvorinthOracle->SetActive(part == Oracle);
        CalvorinthGuard->SetActive(part == Guard);
        CalvorinthGhost->SetActive(part == Ghost);
    }
};

// Names the chapter played last.
class SetCurPart final : public Component {
public:
    Ref<LocalizeText> localizeText;

    static void Describe(Schema<SetCurPart>& s) {
        s.Field("localizeText", &SetCurPart::localizeText).Required();
        s.Shorthand("localizeText");
    }

private:
    void OnFirstFrame() override {
        if (const auto number = CurrentMenuNumber()) localizeText->StringId = format("Part{}", *number);
        localizeText->SetEnabled(true);
        localizeText->SetText();
    }
};

class Glitch_menu final : public Component {
public:
    Ref<Object> Vureru;

    static void Describe(Schema<Glitch_menu>& s) { s.Field("Vureru", &Glitch_menu::Vureru).Required(); }

private:
    void OnEnable() override { Vureru->SetActive(true); }
};

// A panel whose animation leaves at a flag, and calls DisablePanel when it has.
class HidingPanel : public Component {
public:
    Ref<Animator> animator;

    static void Describe(Schema<HidingPanel>& s) {
        s.Field("animator", &HidingPanel::animator).Required();
        s.Hook("HideMenu", &HidingPanel::HideMenu);
        s.Hook("DisablePanel", &HidingPanel::DisablePanel);
    }

    void HideMenu() { animator->SetBool(flag, true); }

    void DisablePanel() {
        animator->SetBool(flag, false);
        Self().SetActive(false);
    }

protected:
    explicit HidingPanel(std::string_view flag) : flag(flag) {}

private:
    std::string_view flag;
};

class MenuPanel_Part final : public HidingPanel {
public:
    MenuPanel_Part() : HidingPanel("HideMenu") {}
    static void Describe(Schema<MenuPanel_Part>& s) { s.Inherit<HidingPanel>(); }
};

class NewGamePanel_Part final : public HidingPanel {
public:
    NewGamePanel_Part() : HidingPanel("Hide") {}
    static void Describe(Schema<NewGamePanel_Part>& s) { s.Inherit<HidingPanel>(); }
};

// Leaves the title: for the story's beginning, or for the menu of a returning player's chapter.
class StartSceneCloseButton final : public SceneExit {
public:
    std::string FirstStartLevelName;

    // It darkens from the press itself, and leaves as soon as it has held the dark.
    StartSceneCloseButton() {
        silencePower = kLateSilence;
        fadesFromFrameEnd = false;
        waitsFinalDelay = false;
    }

    static void Describe(Schema<StartSceneCloseButton>& s) {
        s.Inherit<SceneExit>();
        s.Field("FirstStartLevelName", &StartSceneCloseButton::FirstStartLevelName).Required();
        s.Hook("NextLevel", &StartSceneCloseButton::NextLevel).LeadsOn();
    }

    void NextLevel() {
        LeaveOnce([this] { Scenes::Load(IsScenePassed() ? CurrentMenuScene() : FirstStartLevelName); });
    }

private:
    static constexpr float kLateSilence = 10;
};

const Registered<Calvorinth_MainMenu, GlitchAndCalvorinthAnimationManager, SetPartMenu, SetCurPart,
                 Glitch_menu, MenuPanel_Part, NewGamePanel_Part, StartSceneCloseButton>
    types;

}  // namespace
}  // namespace game
