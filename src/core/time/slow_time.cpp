/*
 * Moves the game's time scale in small steps, one per pass of a coroutine. SlowTime eases down to
 * SlowScale and back to 1, raising its events, if enabled, before the scale moves and setting the
 * exact target at the end. Input is shut off before slowing and given back only once time has
 * returned. The smaller components stop time, abandon an ease or pause the level, each through
 * hooks.
 */
#include "core/time/slow_time.h"

#include "avatar/input_manager.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/time/time_scale.h"

namespace game {
namespace {

constexpr Pace kEasePace = Pace::Real(5);
// Each step covers only a share of what remains, so an ease ends this close to its target and the
// last bit is set outright.
constexpr float kArrived = 0.005f;

void EaseTimeToward(float target) { SetTimeScale(Lerp(Time::Scale(), target, kEasePace.Share())); }

// Brings time almost to a stop and holds it there against all comers, until its object is hidden.
class StopTime final : public Component {
public:
    static void Describe(Schema<StopTime>& s) { s.Hook("SlowTime_", &StopTime::SlowTime_); }

    Routine SlowTime_() {
        // Each step keeps nine tenths of the scale: from 1, undisturbed, it takes 44 steps to pass
        // 0.01.
        while (Time::Scale() > kHeldScale) {
            SetTimeScale(Time::Scale() * kSlowDownPerStep);
            co_await NextStep();
        }
        for (;;) {
            // Written again at each step, since another component may have changed the scale in
            // between.
            Time::SetScale(kHeldScale);
            co_await NextStep();
        }
    }

private:
    static constexpr float kHeldScale = 0.01f;
    static constexpr float kSlowDownPerStep = 0.9f;
};

// Abandons an ease, leaving time and input as they are.
class PublicStopSlowTimeCoroutines final : public Component {
public:
    Ref<SlowTime> slowTime;

    static void Describe(Schema<PublicStopSlowTimeCoroutines>& s) {
        s.Field("slowTime", &PublicStopSlowTimeCoroutines::slowTime).Required();
        s.Hook("StopAllCoroutines",
               [](PublicStopSlowTimeCoroutines& self) { self.slowTime->StopRoutines(); });
    }
};

// Lets an animation pause and resume the level.
class PublicSetPause final : public Component {
public:
    static void Describe(Schema<PublicSetPause>& s) {
        s.Hook("EnablePause", [] { Pause(true); });
        s.Hook("DisablePause", [] { Pause(false); });
    }

private:
    static void Pause(bool pause) {
        // In a scene without a GameManager both hooks do nothing.
        if (GameManager::Instance) GameManager::Instance->Pause(pause);
    }
};

const Registered<SlowTime, StopTime, PublicStopSlowTimeCoroutines, PublicSetPause> types;

}  // namespace

void SlowTime::Describe(Schema<SlowTime>& s) {
    s.Field("inputManager", &SlowTime::inputManager);
    s.Field("DeactiveInput", &SlowTime::DeactiveInput);
    s.Field("SendEvents", &SlowTime::SendEvents);
    s.Field("GlitchFocusEvent", &SlowTime::GlitchFocusEvent);
    s.Field("SlowScale", &SlowTime::SlowScale);
    s.Hook("SlowTime_", &SlowTime::SlowTime_);
    s.Hook("ReturnTime_", &SlowTime::ReturnTime_);
}

// Both directions share one routine handle, so starting either replaces the other instead of
// leaving two eases to pull against each other.
void SlowTime::SlowTime_() { Restart(IEnumeratorSetTime_, SlowDown()); }
void SlowTime::ReturnTime_() { Restart(IEnumeratorSetTime_, Return()); }

InputManager* SlowTime::GetInputManager() {
    // Searched by name only while the field is unset, and kept once found. The result can still be
    // null, so callers test it.
    if (const Object* named = inputManager ? nullptr : Object::FindByName("InputManager"))
        inputManager = named->Get<InputManager>();
    return inputManager;
}

Routine SlowTime::SlowDown() {
    if (SendEvents) (GlitchFocusEvent ? GlitchFocusSlowTimeEvent : SlowTimeEvent).Raise();
    if (DeactiveInput && GetInputManager()) inputManager->SetInputIsActiveFalse();
    // Tests from above only: a scale already below the target skips the ease and is raised to
    // SlowScale at once.
    while (Time::Scale() > SlowScale + kArrived) {
        EaseTimeToward(SlowScale);
        co_await NextStep();
    }
    Time::SetScale(SlowScale);
}

Routine SlowTime::Return() {
    if (SendEvents) (GlitchFocusEvent ? GlitchFocusReturnTimeEvent : ReturnTimeEvent).Raise();
    while (Gap(Time::Scale(), 1) > kArrived) {
        EaseTimeToward(1);
        co_await NextStep();
    }
    // Runs whatever DeactiveInput says. If the return is abandoned midway, this is not reached and
    // input stays as it was.
    if (GetInputManager()) inputManager->SetInputIsActiveTrue();
    Time::SetScale(1);
}

}  // namespace game
