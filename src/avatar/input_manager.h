#pragma once

// A scene's touch front end, on the object named "InputManager". Whatever follows swipes listens here instead
// of reading touches, so one gate silences it all. A resting finger raises nothing, and lifting one of two
// fingers begins a fresh track for the other.

#include "core/game.h"

namespace game {

class InputManager final : public Component {
public:
    // The tracks of the first two fingers, in screen pixels from the bottom left, with z at 0.
    struct InputEventArgs {
        Vec3 StartPosition = kZero, OldPosition = kZero, CurrentPosition = kZero;
        Vec3 StartPosition2 = kZero, OldPosition2 = kZero, CurrentPosition2 = kZero;
        // True only for a move of two fingers.
        bool MultiTouch = false;

        // The first finger's last move as a turn about x and y, in screen widths: up is +x, right is -y.
        Vec3 Swipe() const;
    };

    static inline Event<const InputEventArgs&> InputBeganEvent;
    static inline Event<const InputEventArgs&> InputContinuesEvent;
    static inline Event<const InputEventArgs&> InputEndedEvent;  // the only finger has lifted
    static inline Event<> TDTouchEvent;                          // every frame of a hard press

    bool InputIsActive = true;

    static void Describe(Schema<InputManager>& s);

    void SetInputIsActiveTrue() { InputIsActive = true; }
    void SetInputIsActiveFalse() { InputIsActive = false; }

private:
    void OnFrame() override;
};

}  // namespace game
