/*
 * Reports tutorial progress, level restarts and the completed game to analytics. Components in a
 * scene feed the funnel through SendTutorialStep, which keeps the furthest step in "TutorialStep"
 * and so filters repeats however often a component fires. IsScenePassed lets two of them skip
 * levels the player has already got beyond. Restarts and the completion property bypass the
 * funnel.
 */
#include "services/play_reports.h"

#include "avatar/start_zone.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"

namespace game {

void SendTutorialStep(int step, std::string eventName) {
    // The saved step is raised first and the result decides the sending: after step 5, a call with
    // 3 or 5 sends nothing.
    if (LoadSave::RaiseInt("TutorialStep", step)) Analytics::Get().Send(std::move(eventName));
}

bool IsScenePassed() {
    // Without a stored level nothing counts as passed. The comparison is strict: with 33 unlocked,
    // scene 32 is passed and scene 33 is not.
    return Preferences::Has(Keys::kUnlokcedLevel) &&
           Scenes::ActiveIndex() < LoadSave::LoadInt(Keys::kUnlokcedLevel);
}

std::string DifficultyName() {
    return UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod) ? "normal" : "hard";
}

namespace {

// One step of the tutorial funnel.
class AmplitudeEvent final : public Component {
public:
    bool SendOnlyIfLevelIsFirstUnlocked = false;
    int TutorialStepNum = 0;

    static void Describe(Schema<AmplitudeEvent>& s) {
        s.Field("SendOnlyIfLevelIsFirstUnlocked", &AmplitudeEvent::SendOnlyIfLevelIsFirstUnlocked);
        s.Field("TutorialStepNum", &AmplitudeEvent::TutorialStepNum);
        s.Hook("SendAmplitudeEvent", &AmplitudeEvent::SendAmplitudeEvent);
    }

    void SendAmplitudeEvent(const std::string& eventName) {
        if (!(SendOnlyIfLevelIsFirstUnlocked && IsScenePassed()))
            SendTutorialStep(TutorialStepNum, eventName);
    }
};

class OnEnableAmplitudeEvent final : public Component {
public:
    Ref<AmplitudeEvent> amplitudeEvent;
    std::string eventString;

    static void Describe(Schema<OnEnableAmplitudeEvent>& s) {
        s.Field("amplitudeEvent", &OnEnableAmplitudeEvent::amplitudeEvent).Required();
        s.Field("eventString", &OnEnableAmplitudeEvent::eventString).Required();
    }

private:
    void OnEnable() override { amplitudeEvent->SendAmplitudeEvent(eventString); }
};

// Ends the funnel at the first launch in a level that is new to the player.
class AmplitudeEventSwipeListener final : public Component {
    static constexpr int kLastStep = 20;

    void OnEnable() override {
        Listen(StartZone::GlitchLounchedEvent, [this] {
            if (isNewLevel) SendTutorialStep(kLastStep, "Tutorial_Step_20_End");
        });
    }
    // Taken once, so unlocking a level later in the scene does not change the answer. A launch
    // before this frame sends nothing, as the flag starts false.
    void OnFirstFrame() override { isNewLevel = !IsScenePassed(); }

    bool isNewLevel = false;
};

class AmplitudeLogLevelRestartEvent final : public Component {
public:
    static void Describe(Schema<AmplitudeLogLevelRestartEvent>& s) {
        s.Hook("LogLevelrestart", &LogLevelrestart);
    }

    static void LogLevelrestart() {
        // A scene without a hub has no level number to send, so a restart there goes unreported.
        if (const GameManager* hub = GameManager::Instance)
            Analytics::Get().Send("Level_Restart", {{"Level", hub->GetAnaliticLevelNumber()}});
    }
};

class SetGameCompleteAmplitudePropertie final : public Component {
    void OnFirstFrame() override { Analytics::Get().SetUserProperty("Game_complete_normal", true); }
};

const Registered<AmplitudeEvent, OnEnableAmplitudeEvent, AmplitudeEventSwipeListener,
                 AmplitudeLogLevelRestartEvent, SetGameCompleteAmplitudePropertie>
    types;

}  // namespace
}  // namespace game
