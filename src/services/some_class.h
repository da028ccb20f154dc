#pragma once

// The services object that lives for the whole run: it starts analytics, measures play time and keeps the
// daily allowance of rewards. It never checks for consent, so its scene must come after the gate. A scene
// opened on its own has none, so callers test Instance.

#include "core/game.h"

namespace game {

class SomeClass final : public Component {
public:
    enum class TimerState { started, paused, ended };

    static inline Ref<SomeClass> Instance;

    static inline Event<> RewardedTimerEnde;
    // The allowance has been refilled.
    static inline Event<> RewardedCounterRestarted;

    std::optional<std::string> dateOfRelease;
    int rewardedVideoCount = 0;
    int rewardedTimerSeconds = 0;

    static void Describe(Schema<SomeClass>& s);

    // Books the whole seconds since the last call.
    void AddPlayedTime();
    void ResetCohortDay();
    void Quit();

    int RewardedVideoLeft() const { return rewardedVideoLeft; }
    // Until the next refill, at noon. Performs one that is due, and is then slightly negative.
    std::chrono::milliseconds GetTimeLeftToRestart();

    // The countdown between two rewards.
    void publicRestartTimer() { RestartTimer(rewardedTimerSeconds); }
    void RestartTimer(int seconds);
    // Only if it has never run.
    void StartTimer(int seconds);
    TimerState GetTimerState() const { return timerState; }

private:
    void OnCreate() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override;

    std::optional<int> DaysSinceRelease() const;
    Routine StartUp();
    void Init();
    void RestoreAllowance();
    Routine CountDown(int seconds);

    double SrartPlayedTime = 0;  // steady seconds
    bool isAway = false;
    DateTime noon;
    int rewardedVideoLeft = 0;
    int rewardedTimerSecondsLeft = 0;
    TimerState timerState = TimerState::started;
    RoutineHandle rewardedVideoTimerEnumerator;
};

inline void BookPlayedTime() {
    if (SomeClass::Instance) SomeClass::Instance->AddPlayedTime();
}

}  // namespace game
