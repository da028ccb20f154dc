/*
 * Exposes the settings that graphics share to data, and settles whether one takes touches.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/pointer_handler.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& s) {
    s.Implies<Widget>();
    s.Field("color", &Graphic::color);
    s.Field("additive", &Graphic::additive);
    s.Property("touchTarget", &Graphic::IsTouchTarget, &Graphic::SetTouchTarget);
}

// Worked out at each call until set, so a handler added later counts.
bool Graphic::IsTouchTarget() const {
    return touchTarget_ ? *touchTarget_ : Self().Get<PointerHandler>() != nullptr;
}

}  // namespace engine
