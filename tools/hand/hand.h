// A player's hands: touches and keys, through the same door as a real device's and no faster than a
// person's. Each call runs the frames it takes, so the game has seen it by the time it returns.
// Positions are logical pixels from the bottom left; `At` gives them from fractions of the screen.
#pragma once

#include <array>
#include <functional>

#include "engine/input/input.h"
#include "hand/sight.h"

namespace drive {

enum class Finger { First, Second };

class Hand {
public:
    static constexpr float kShortestHold = 0.05f;  // down or up, of a finger or a key
    static constexpr float kTopSpeed = 6;          // screen heights a second

    Hand(float frameSeconds, std::function<void()> runFrame)
        : frameSeconds_(frameSeconds), runFrame_(std::move(runFrame)) {}

    // Each is a Failure if the finger is not up, or not down, as it needs to be.
    void Down(Vec2 position, Finger finger = Finger::First);
    // In a straight line; it takes longer than `seconds` if that would be too fast.
    void Move(Vec2 position, float seconds = 0, Finger finger = Finger::First);
    void Up(Finger finger = Finger::First);
    void LiftAll();
    bool IsDown(Finger finger = Finger::First) const { return fingers_[size_t(finger)].down; }

    void Swipe(Vec2 from, Vec2 to, float seconds = 0);
    // With the second finger if the first is busy.
    void Tap(Vec2 position);
    // At its centre. A Failure if it is hidden, off the screen or covered.
    void Tap(const Object& object);

    void Press(Key key, float seconds = 0);

private:
    struct FingerState {
        bool down = false;
        Vec2 position{};
        double freeAt = 0;  // when it may next go down or up
    };

    FingerState& Expect(Finger finger, bool down);
    Finger FreeFinger() const { return IsDown() ? Finger::Second : Finger::First; }
    int FramesIn(double seconds) const;
    void Pass(double seconds);
    void Flip(FingerState& state);

    float frameSeconds_;
    std::function<void()> runFrame_;
    std::array<FingerState, 2> fingers_;
};

}  // namespace drive
