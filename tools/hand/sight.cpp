/*
 * Finds objects by path and judges whether a player could see and touch them. ObstacleTo rests on
 * IsShown and ScreenCentre before it asks what lies at that point, and FindObject uses the same
 * answers to choose between matches.
 */
#include "hand/sight.h"

#include "hand/failure.h"

namespace drive {
namespace {

constexpr float kFaintest = 0.01f;

const Widget* WidgetOf(const Object& object) {
    return object.GetInParents<Canvas>() ? object.Get<Widget>() : nullptr;
}

// The object whose handlers a touch on this one is meant for, if any.
const Object* IntendedReceiver(const Object& object) {
    const auto* handler = object.GetInParents<PointerHandler>();
    return handler ? &handler->Self() : nullptr;
}

// 0 if hidden, 1 if shown but obstructed, 2 if nothing is in the way.
int Presence(const Object& object) { return IsShown(object) + ObstacleTo(object).empty(); }

}  // namespace

Object* FindObject(std::string_view path) {
    if (path.starts_with('/')) return Object::Top().Find(path.substr(1));
    Object* best = nullptr;
    Object::Top().Walk(
        [&](const Object& parent) {
            Object* found = parent.Find(path);
            // Strictly greater, so the first of equals stays.
            if (found && (!best || Presence(*found) > Presence(*best))) best = found;
        },
        /*includeInactive=*/true);
    return best;
}

Object& RequireObject(std::string_view path) {
    if (Object* object = FindObject(path)) return *object;
    throw Failure("there is no object '{}' in {}", path, Scenes::ActiveName());
}

bool IsShown(const Object& object) {
    float opacity = 1;
    for (const Object* above = &object; above; above = above->Parent()) {
        // Opacities multiply up the parents: 0.1 inside 0.05 gives 0.005, which counts as hidden.
        if (const auto* widget = above->Get<Widget>()) opacity *= widget->opacity;
    }
    return object.IsActive() && opacity >= kFaintest;
}

std::optional<Vec2> ScreenCentre(const Object& object) {
    std::optional<Vec2> centre;
    if (const Widget* widget = WidgetOf(object)) {
        centre = widget->ScreenCentre();
    } else if (const Camera* camera = Camera::Main()) {
        centre = camera->WorldToScreen(object.Position());
    }
    return centre && Rect{Vec2(0), Screen::Size()}.Contains(*centre) ? centre : std::nullopt;
}

std::string ObstacleTo(const Object& object) {
    if (!IsShown(object)) return "hidden";
    const auto centre = ScreenCentre(object);
    if (!centre) return "off the screen";

    const Widget* hit = Canvas::HitAt(*centre);
    const Object* receiver = Pointers::IsEnabled() ? Pointers::ReceiverAt(*centre) : nullptr;
    const Object* intended = IntendedReceiver(object);
    // A touch on a label inside a button counts as reaching the label, because the button's
    // handler is the intended one.
    if (receiver && (receiver == intended || receiver->IsWithin(object))) return {};
    // A hit on the object's own parent or child does not cover it.
    if (hit && !hit->Self().IsWithin(object) && !object.IsWithin(hit->Self()))
        return "covered by " + hit->Self().Path();
    // An object with no handler on itself or above may still be tapped; one with a handler that
    // the touch does not reach, as when pointers are disabled, may not.
    return intended ? "not taking touches" : "";
}

}  // namespace drive
