/*
 * Turns the form by dragging one finger, a frame at a time. TurnTowards measures the turn that is
 * left and hands it to Swipe, which circles the screen's middle, or to Roll, which drags straight
 * for a form that tumbles. Both end in MoveTo, which alone presses and moves the finger and keeps
 * finger_ in step with it. A caller repeats TurnTowards each frame until it returns false.
 */
#include "drive/bot/steering.h"

#include "form/rotators.h"

namespace drive {
namespace {

constexpr float kNearEnough = 0.8f;  // degrees
// Pixels a frame: any faster and the game takes it for frantic swiping.
constexpr float kCirclingPace = 16;
constexpr float kDialDegreesPerPixel = 0.58f;
constexpr float kRollDegreesPerWidth = 500;
constexpr float kRollingPace = 14;  // degrees a frame

bool Tumbles(const Object& dial) { return dial.Get<game::Rotator3DForm>() != nullptr; }

Vec2 Middle() { return Screen::Size() / 2.0f; }

// Above the form and clear of the buttons.
Vec2 RestingPlace() { return Middle() + Vec2(0, 0.45f * std::min(Screen::Size().x, Screen::Size().y)); }

// Both ways round in steps of 3 degrees, smallest first: 121 turns with the one that does nothing.
std::vector<Quat> FlatTurns() {
    std::vector<Quat> turns = {kNoRotation};
    for (float angle = 3; angle <= 180; angle += 3)
        turns.insert(turns.end(), {AboutZ(angle), AboutZ(-angle)});
    return turns;
}

// Tilts about axes lying in the plane of the screen, 15 angles by 18 headings, after no turn at
// all.
std::vector<Quat> Rolls() {
    std::vector<Quat> turns = {kNoRotation};
    for (float angle = 10; angle <= 150; angle += 10) {
        for (float heading = 0; heading < 360; heading += 20)
            turns.push_back(AngleAxis(angle, Flat(Direction(heading))));
    }
    return turns;
}

}  // namespace

Object* Steering::Dial() {
    for (const game::SwipeRotator* rotator : Object::FindComponents<game::SwipeRotator>()) {
        if (rotator->IsRunning()) return &rotator->Self();
    }
    return nullptr;
}

const std::vector<Quat>& Steering::Choices(const Object& dial) {
    static const std::vector<Quat> flat = FlatTurns();
    static const std::vector<Quat> rolls = Rolls();
    return Tumbles(dial) ? rolls : flat;
}

float Steering::DegreesPerPixel(const Object& dial) {
    return Tumbles(dial) ? 0 : kDialDegreesPerPixel * dial.Get<game::SwipeRotator>()->AngleKoefficient;
}

bool Steering::TurnTowards(const Object& dial, Quat rotation) {
    Quat rest = rotation * Inverse(dial.Rotation());
    // A quaternion and its negative are the same rotation. Taking the one with positive w goes the
    // short way: 10 degrees back instead of 350 forward.
    if (rest.w < 0) rest = -rest;
    const Vec3 turn = Normalized(Vec3(rest.x, rest.y, rest.z)) * glm::degrees(glm::angle(rest));
    if (Tumbles(dial)) {
        if (Length(Vec2(turn)) < kNearEnough) return false;
        // The finger moves at right angles to the axis. On a screen 1000 wide a degree takes 2
        // pixels, so 30 degrees about y is held to 14 and drags 28 pixels to the left.
        Roll(ClampLength(Vec2(-turn.y, turn.x), kRollingPace) * (Screen::Size().x / kRollDegreesPerWidth));
    } else {
        if (std::abs(turn.z) < kNearEnough) return false;
        Swipe(turn.z / DegreesPerPixel(dial));
    }
    return true;
}

// The limit applies to one frame; a longer swipe is spread over later calls.
void Steering::Swipe(float pixels) { Circle(Clamp(pixels, -kCirclingPace, kCirclingPace)); }

void Steering::LetGo() {
    if (hand_.IsDown()) hand_.Up();
}

void Steering::Circle(float pixels) {
    const float reach = Distance(RestingPlace(), Middle());
    const Vec2 arm = finger_ - Middle();
    // Near the middle a few pixels would swing the heading widely, so the finger lets go and
    // MoveTo grips again at the resting place.
    if (Length(arm) < reach / 2) LetGo();
    MoveTo(Middle() +
           Direction(Heading(arm) + pixels / std::max(Length(arm), 1.0f) * kDegreesPerRadian) * Length(arm));
}

void Steering::Roll(Vec2 pixels) { MoveTo(finger_ + pixels); }

// A finger that is up, or about to leave the screen, takes a new grip instead.
void Steering::MoveTo(Vec2 point) {
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) LetGo();
    // The frame that presses the finger down does not turn anything yet.
    if (!hand_.IsDown()) return hand_.Down(finger_ = RestingPlace());
    hand_.Move(finger_ = point);
}

}  // namespace drive
