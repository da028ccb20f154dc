/*
 * Plays touches and key presses into the input feed and runs the frames between them. Down, Move
 * and Up check the finger's state through Expect; Down and Up also wait until it is free, then
 * record the change in Flip. Swipe and both forms of Tap are built from these, so they keep the
 * same pacing.
 */
#include "hand/hand.h"

#include "engine/input/input_feed.h"
#include "hand/failure.h"

namespace drive {
namespace {

double Now() { return Shared<Timeline>().unscaledNow; }
InputFeed& Feed() { return Shared<InputFeed>(); }

}  // namespace

void Hand::Down(Vec2 position, Finger finger) {
    FingerState& state = Expect(finger, false);
    Pass(state.freeAt - Now());
    state.position = position;
    Feed().FingerDown(int(finger), position);
    Flip(state);
}

void Hand::Move(Vec2 position, float seconds, Finger finger) {
    FingerState& state = Expect(finger, true);
    // A move over 3 screen heights needs at least 0.5 s, so with frames of 0.1 s it is spread over
    // 5. With no distance and no time, no frame runs.
    const Vec2 from = std::exchange(state.position, position);
    const float quickest = glm::distance(from, position) / (kTopSpeed * Screen::Size().y);
    const int frames = FramesIn(std::max(seconds, quickest));
    for (int frame = 1; frame <= frames; ++frame) {
        Feed().FingerMove(int(finger), from + (position - from) * (float(frame) / float(frames)));
        runFrame_();
    }
}

void Hand::Up(Finger finger) {
    FingerState& state = Expect(finger, true);
    Pass(state.freeAt - Now());
    Feed().FingerUp(int(finger), state.position);
    Flip(state);
}

void Hand::LiftAll() {
    for (const Finger finger : {Finger::Second, Finger::First}) {
        if (IsDown(finger)) Up(finger);
    }
}

void Hand::Swipe(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    Move(to, seconds);
    Up();
}

void Hand::Tap(Vec2 position) {
    const Finger finger = FreeFinger();
    Down(position, finger);
    Up(finger);
}

void Hand::Tap(const Object& object) {
    // The object may move, or go, while the finger gets ready.
    const Ref<const Object> target(object);
    const std::string path = object.Path();
    // Waiting comes before the check, so that Down has no frames left to run and the object cannot
    // move between the check and the touch. The path was taken earlier, since the object may be
    // gone by now.
    Pass(fingers_[size_t(FreeFinger())].freeAt - Now());
    const std::string obstacle = target ? ObstacleTo(*target) : "gone";
    if (!obstacle.empty()) throw Failure("cannot tap {}: it is {}", path, obstacle);
    Tap(*ScreenCentre(*target));
}

void Hand::Press(Key key, float seconds) {
    Feed().KeyDown(key);
    Pass(std::max(seconds, kShortestHold));
    Feed().KeyUp(key);
    // Keys have no `freeAt`, so the gap before the next press is waited out here.
    Pass(kShortestHold);
}

Hand::FingerState& Hand::Expect(Finger finger, bool down) {
    if (IsDown(finger) != down) throw Failure("the finger is {}", down ? "not down" : "already down");
    return fingers_[size_t(finger)];
}

// Rounds up, but not for the last bit of a float.
int Hand::FramesIn(double seconds) const {
    // 3.0005 frames become 3, but 3.2 become 4. A time already past gives zero or less, for which
    // Pass runs nothing.
    return static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-3));
}

void Hand::Pass(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) runFrame_();
}

void Hand::Flip(FingerState& state) {
    state.down = !state.down;
    // Set before the frame runs, so that frame counts towards the hold.
    state.freeAt = Now() + kShortestHold;
    runFrame_();
}

}  // namespace drive
