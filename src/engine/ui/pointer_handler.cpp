/*
 * Binds pointer events to data and tells whether an object listens for them. Each PointerEvents
 * override runs the matching action, so an object can react to fingers from data alone.
 */
#include "engine/ui/pointer_handler.h"

namespace engine {
namespace {

const Registered<PointerEvents> types;

}  // namespace

void PointerHandler::Describe(Schema<PointerHandler>& s) {
    s.Implies<Widget>();
    s.Field("key", &PointerHandler::keys);
}

bool PointerHandler::IsOn(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        // A handler that is not running is passed over, so the touch can go to a parent's.
        return component->IsRunning() && dynamic_cast<PointerHandler*>(component.get());
    });
}

void PointerEvents::Describe(Schema<PointerEvents>& s) {
    s.Inherit<PointerHandler>();
    s.Field("enter", &PointerEvents::enter);
    s.Field("down", &PointerEvents::down);
    s.Field("beginDrag", &PointerEvents::beginDrag);
    s.Field("drag", &PointerEvents::drag);
    s.Field("up", &PointerEvents::up);
    s.Field("click", &PointerEvents::click);
    s.Field("endDrag", &PointerEvents::endDrag);
    s.Field("exit", &PointerEvents::exit);
}

}  // namespace engine
