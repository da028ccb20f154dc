#pragma once

// What all tutorials share. The hints themselves are states of an animator, chosen by its integer
// "TutorialStep"; a tutorial only moves that step on as the player does what was asked, and can bring time
// to a stop while a hint waits. A machine whose hints stop time must run unscaled.

#include "avatar/input_manager.h"
#include "core/game.h"

namespace game {

inline constexpr std::string_view kTutorialStep = "TutorialStep";

class Tutorial : public Component {
public:
    Ref<Animator> animator;
    Ref<InputManager> inputManager;

    static void Describe(Schema<Tutorial>& s);

    virtual void NextButton() { SetStep(Step() + 1); }
    virtual void SlowTime();
    virtual void ReturnTime();

protected:
    int Step() const { return animator->GetInt(kTutorialStep); }
    void SetStep(int step) { animator->SetInt(kTutorialStep, step); }
    // One step on, if the current one is among these. Tells whether it was.
    bool AdvanceFrom(std::initializer_list<int> steps);
    // The same at every raise of an event.
    template <class... Args, class... Steps>
    void AdvanceOn(Event<Args...>& event, Steps... steps) {
        Listen(event, [this, steps...] { AdvanceFrom({steps...}); });
    }
    // Waits out the delay, then for the avatar to be in flight, and sets the step whatever it is by then.
    Routine SetStepInFlight(int step, float delay);

    void SetInput(bool active);

private:
    void OnLoad() final;
    virtual void OnTimeStopped() {}
    virtual void OnTimeReturned() {}

    Routine SlowToStop();
    Routine SpeedToNormal();

    RoutineHandle IETime;
};

}  // namespace game
