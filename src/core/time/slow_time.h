#pragma once

// Eases time down for a dramatic moment and later back up, holding touch input off in between. Starting
// either ease ends the other.

#include "core/game.h"

namespace game {

class InputManager;

class SlowTime final : public Component {
public:
    // Raised as an ease begins, by components that ask for it.
    static inline Event<> SlowTimeEvent;
    static inline Event<> ReturnTimeEvent;
    // In their place, where the camera is to close in on the avatar.
    static inline Event<> GlitchFocusSlowTimeEvent;
    static inline Event<> GlitchFocusReturnTimeEvent;

    Ref<InputManager> inputManager;
    bool DeactiveInput = true;
    bool SendEvents = false;
    bool GlitchFocusEvent = false;
    float SlowScale = 0;

    static void Describe(Schema<SlowTime>& s);

    void SlowTime_();
    void ReturnTime_();

private:
    InputManager* GetInputManager();
    Routine SlowDown();
    Routine Return();

    RoutineHandle IEnumeratorSetTime_;
};

}  // namespace game
