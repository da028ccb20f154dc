/*
 * Queues what is reported and replays it in order at BeginFrame into the state that Input reads.
 * An Apply that returns false stops the replay: its report and all behind it wait for the next
 * frame, so order holds across fingers and keys alike.
 */
#include "engine/input/input_feed.h"

#include <algorithm>

namespace engine {

InputFeed::InputFeed()
    : attitude(AngleAxis(90, kRight)),
      axes_{{"Horizontal", Key::Right, Key::Left},
            {"Horizontal", Key::D, Key::A},
            {"Vertical", Key::Up, Key::Down},
            {"Vertical", Key::W, Key::S}} {}

void InputFeed::FingerDown(int id, Vec2 position, float pressure) {
    reports_.emplace_back(Touch{id, position, TouchPhase::Began, pressure});
}

void InputFeed::FingerMove(int id, Vec2 position, float pressure) {
    reports_.emplace_back(Touch{id, position, TouchPhase::Moved, pressure});
}

void InputFeed::FingerUp(int id, Vec2 position) {
    reports_.emplace_back(Touch{id, position, TouchPhase::Ended, 0});
}
void InputFeed::Hover(Vec2 position) { reports_.emplace_back(HoverMove{position}); }
void InputFeed::KeyDown(Key key) { reports_.emplace_back(KeyChange{key, true}); }
void InputFeed::KeyUp(Key key) { reports_.emplace_back(KeyChange{key, false}); }
void InputFeed::ReleaseAll() { reports_.emplace_back(Release{}); }

void InputFeed::BeginFrame() {
    // Lifted touches have had their frame. They go before the replay, so that the same id can
    // begin anew in it.
    std::erase_if(touches_, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
    // Must precede the replay, which compares the two sets to tell whether a key has already
    // changed in this frame.
    heldBefore_ = held_;

    auto next = reports_.begin();
    while (next != reports_.end() && std::visit([this](const auto& report) { return Apply(report); }, *next))
        ++next;
    reports_.erase(reports_.begin(), next);

    if (!touches_.empty()) pointer_ = touches_.front().position;
}

bool InputFeed::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
    // A move or lift of an unlisted finger is used up without effect, so it cannot block the
    // queue.
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began) touches_.push_back(report);
        hovering_ = false;
        return true;
    }
    // A tap queued whole shows Began in one frame and Ended in the next, and is gone in the third.
    if (touch->phase == TouchPhase::Began || touch->Lifted()) return false;

    if (report.Lifted()) {
        // Or a flick that fits into one frame would never be seen to move.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = report.phase;
    } else if (report.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }
    touch->position = report.position;
    touch->pressure = report.pressure;
    return true;
}

bool InputFeed::Apply(KeyChange report) {
    const auto key = static_cast<size_t>(report.key);
    // Repeated key-downs are dropped here. None is never held, so an axis without a negative key
    // subtracts nothing.
    if (report.key == Key::None || held_[key] == report.down) return true;
    if (held_[key] != heldBefore_[key]) return false;
    held_[key] = report.down;
    return true;
}

bool InputFeed::Apply(HoverMove report) {
    pointer_ = report.position;
    hovering_ = true;
    return true;
}

bool InputFeed::Apply(Release) {
    for (Touch& touch : touches_) {
        if (!touch.Lifted()) touch.phase = TouchPhase::Cancelled;
    }
    // `heldBefore_` stays as it was, so the keys let go here read as released in this frame.
    held_.reset();
    hovering_ = false;
    return true;
}

}  // namespace engine
