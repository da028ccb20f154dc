/*
 * Turns touches, keys and hovering into calls on pointer handlers. Dispatch follows each finger or
 * key through a Press record: Begin adds it, Move updates it, and Lift or Cancel marks it
 * finished. Finished records are erased only after the loops over them are done. IsPressed and
 * IsHovered read the same shared instance.
 */
#include "engine/ui/pointers.h"

#include "engine/base/shared.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
namespace {

// In canvas units: a resting finger wanders less than this.
constexpr float kDragThreshold = 10;

template <class Call, class... Args>
void Tell(Object* object, Call call, Args... args) {
    // Indexed, with the size read anew each time, because a handler may change the component list.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get());
        if (handler && handler->IsRunning()) (handler->*call)(args...);
    }
}

// Runs for every touch that begins, even one that a widget also takes.
void PressCollider(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const auto hit = Physics::Raycast(camera->ScreenToRay(screenPoint), camera->farClip - camera->nearClip);
    if (hit) hit->object->Tell(&Component::OnPress);
}

}  // namespace

void Pointers::SetEnabled(bool enabled) { Shared<Pointers>().enabled_ = enabled; }
bool Pointers::IsEnabled() { return Shared<Pointers>().enabled_; }

// Climbs from the widget hit to the nearest ancestor with a running handler, so a touch on a label
// inside a button reaches the button.
Object* Pointers::ReceiverAt(Vec2 screenPoint) {
    const Widget* hit = Canvas::HitAt(screenPoint);
    Object* object = hit ? &hit->Self() : nullptr;
    while (object && !PointerHandler::IsOn(*object)) object = object->Parent();
    return object;
}

bool Pointers::IsPressed(const Object& object) {
    return std::ranges::any_of(Shared<Pointers>().presses_, [&](const Press& press) {
        // Sliding off ends the pressed state and sliding back restores it, without a new press.
        return press.pressed == &object && press.over == &object;
    });
}

bool Pointers::IsHovered(const Object& object) { return Shared<Pointers>().hovered_ == &object; }

void Pointers::Dispatch() {
    if (enabled_) {
        for (const Touch& touch : Input::Touches()) Follow(touch);
        FollowKeys();
    } else {
        // No press outlives this, and a touch that begins meanwhile gets none, so Follow goes on
        // ignoring it after enabling.
        for (Press& press : presses_) Cancel(press);
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) PressCollider(touch.position);
    }
    std::erase_if(presses_, [](const Press& press) { return press.finished; });
    hovered_ = enabled_ && Shared<InputFeed>().Hovering() ? ReceiverAt(Input::Pointer()) : nullptr;
}

void Pointers::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        return Begin({.finger = touch.id, .start = touch.position, .pressed = ReceiverAt(touch.position)});
    }
    for (Press& press : presses_) {
        if (press.key != Key::None || press.finger != touch.id) continue;
        touch.phase == TouchPhase::Cancelled ? Cancel(press) : Move(press, touch);
        // Move has already set what the finger is over, so Lift judges the click by the final
        // position.
        if (touch.phase == TouchPhase::Ended) Lift(press);
    }
}

void Pointers::FollowKeys() {
    for (Press& press : presses_) {
        // Follow never moves a key's press, so letting go clicks what was pressed.
        if (press.key != Key::None && !Input::Held(press.key)) Lift(press);
    }
    for (int key = 0; key < kKeyCount; ++key) {
        if (Input::Pressed(static_cast<Key>(key))) PressKey(static_cast<Key>(key));
    }
}

void Pointers::PressKey(Key key) {
    for (const PointerHandler* handler : Object::FindComponents<PointerHandler>()) {
        const bool answers = std::ranges::find(handler->keys, key) != handler->keys.end();
        if (!answers || !handler->IsRunning() || !handler->Self().GetInParents<Canvas>()) continue;
        const Vec2 centre = handler->Own<Widget>().ScreenCentre();
        // The first handler that a touch would reach takes the key and ends the search.
        if (ReceiverAt(centre) == &handler->Self()) {
            return Begin({.key = key, .start = centre, .pressed = handler->Self()});
        }
    }
}

void Pointers::Begin(Press press) {
    MoveOver(press, press.pressed);
    // Stored before the call below, so IsPressed is already true in OnPointerDown.
    presses_.push_back(press);
    Tell(press.pressed, &PointerHandler::OnPointerDown, press.start);
}

void Pointers::Move(Press& press, const Touch& touch) {
    MoveOver(press, ReceiverAt(touch.position));
    if (touch.phase != TouchPhase::Moved) return;
    // At scale 2 the threshold is 20 pixels. Once begun, a drag goes on even back near the start.
    if (!press.dragging && Distance(touch.position, press.start) >= kDragThreshold * Canvas::Scale()) {
        press.dragging = true;
        Tell(press.pressed, &PointerHandler::OnBeginDrag);
    }
    if (press.dragging) Tell(press.pressed, &PointerHandler::OnDrag, touch.position);
}

void Pointers::MoveOver(Press& press, Object* object) {
    if (press.over == object) return;
    // The exchange comes before the call, so in OnPointerExit the old object no longer counts as
    // pressed by this finger.
    Tell(std::exchange(press.over, object), &PointerHandler::OnPointerExit);
    Tell(press.over, &PointerHandler::OnPointerEnter);
}

void Pointers::Lift(Press& press) {
    Tell(press.pressed, &PointerHandler::OnPointerUp);
    // Compared before MoveOver clears it. A drag that ends over its own object clicks too.
    if (press.over == press.pressed.Get()) Tell(press.pressed, &PointerHandler::OnClick);
    if (press.dragging) Tell(press.pressed, &PointerHandler::OnEndDrag);
    MoveOver(press, nullptr);
    press.finished = true;
}

// As if the finger had slid off first: nothing is clicked, and nothing is left held.
void Pointers::Cancel(Press& press) {
    MoveOver(press, nullptr);
    Lift(press);
}

}  // namespace engine
