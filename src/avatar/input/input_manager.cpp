/*
 * Turns each frame's touches into events for one or two finger tracks, and adds a component whose
 * hooks switch that on and off. OnFrame picks the reader for one finger or for two, which updates
 * a single shared set of tracks and raises an event with it. Each move is measured from the
 * position left by the event before, so the next event overwrites what a listener was handed.
 */
#include "avatar/input_manager.h"

namespace game {
namespace {

using Tracks = InputManager::InputEventArgs;

constexpr float kHardPressure = 6;

// Start, old and current are the same point, so Swipe gives zero until the first move. MultiTouch
// is left out of the list and falls back to false, even for two fingers.
const Tracks& BeginTracks(Vec2 first, Vec2 second = {}) {
    const Vec3 one = Flat(first), two = Flat(second);
    return Shared<Tracks>() = {one, one, one, two, two, two};
}

const Tracks& MoveTracks(Vec2 first, std::optional<Vec2> second = {}) {
    Tracks& tracks = Shared<Tracks>();
    // The exchange keeps the last point as the old one: a finger going from 100 to 130 leaves old
    // at 100 and current at 130.
    tracks.OldPosition = std::exchange(tracks.CurrentPosition, Flat(first));
    tracks.OldPosition2 = std::exchange(tracks.CurrentPosition2, Flat(second.value_or(Vec2(0))));
    tracks.MultiTouch = second.has_value();
    return tracks;
}

const Tracks& PromoteSecondTrack() {
    Tracks& tracks = Shared<Tracks>();
    tracks.StartPosition = tracks.StartPosition2;
    tracks.OldPosition = tracks.OldPosition2;
    tracks.CurrentPosition = tracks.CurrentPosition2;
    tracks.MultiTouch = false;
    return tracks;
}

void ReadOneFinger(Touch finger) {
    if (finger.phase == TouchPhase::Began) InputManager::InputBeganEvent.Raise(BeginTracks(finger.position));
    if (finger.phase == TouchPhase::Moved)
        InputManager::InputContinuesEvent.Raise(MoveTracks(finger.position));
    if (finger.phase == TouchPhase::Ended) InputManager::InputEndedEvent.Raise(MoveTracks(finger.position));
}

void ReadTwoFingers(Touch first, Touch second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    // A landing finger outranks a moving one: both tracks restart and that frame raises no move.
    if (either(TouchPhase::Began)) {
        InputManager::InputBeganEvent.Raise(BeginTracks(first.position, second.position));
    } else if (either(TouchPhase::Moved)) {
        InputManager::InputContinuesEvent.Raise(MoveTracks(first.position, second.position));
    }
    if (second.phase == TouchPhase::Ended) InputManager::InputBeganEvent.Raise(BeginTracks(first.position));
    if (first.phase == TouchPhase::Ended) InputManager::InputBeganEvent.Raise(PromoteSecondTrack());
}

// Lets animations and buttons work the gate.
class OnOffInputManager final : public Component {
public:
    Ref<InputManager> inputManager;

    static void Describe(Schema<OnOffInputManager>& s) {
        s.Field("inputManager", &OnOffInputManager::inputManager);
        s.Hook("OnInputManager", [](OnOffInputManager& self) { self.Switch(true); });
        s.Hook("OffInputManager", [](OnOffInputManager& self) { self.Switch(false); });
    }

private:
    void Switch(bool on) {
        // An empty reference is looked up on first use and then kept; if nothing is found, the
        // call does nothing.
        if (!inputManager) inputManager = Object::FindComponent<InputManager>();
        if (inputManager) inputManager->InputIsActive = on;
    }
};

const Registered<InputManager, OnOffInputManager> types;

}  // namespace

Vec3 InputManager::InputEventArgs::Swipe() const {
    // Both axes are divided by the width, so equal distances turn equally. On a screen 1000 wide,
    // 30 right and 20 up give (-30, -20) here and a turn of (0.02, -0.03).
    const Vec3 back = OldPosition - CurrentPosition;
    const float width = Screen::Size().x;
    return {-back.y / width, back.x / width, back.z};
}

void InputManager::Describe(Schema<InputManager>& s) {
    s.Field("InputIsActive", &InputManager::InputIsActive);
    s.Hook("SetInputIsActiveTrue", &InputManager::SetInputIsActiveTrue);
    s.Hook("SetInputIsActiveFalse", &InputManager::SetInputIsActiveFalse);
}

void InputManager::OnFrame() {
    if (!InputIsActive) return;
    const std::span<const Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        if (Input::ReportsPressure() && touch.pressure >= kHardPressure) TDTouchEvent.Raise();
    }
    if (touches.size() == 1) ReadOneFinger(touches[0]);
    if (touches.size() > 1) ReadTwoFingers(touches[0], touches[1]);
}

}  // namespace game
