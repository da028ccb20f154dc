/*
 * Shows the value as a fill and a handle each late frame, and turns a touch's place along the
 * width back into a value.
 */
#include "engine/ui/slider.h"

namespace engine {
namespace {

const Registered<Slider> types;

}  // namespace

void Slider::Describe(Schema<Slider>& s) {
    s.Inherit<PointerHandler>();
    s.Field("value", &Slider::value);
    s.Field("min", &Slider::min);
    s.Field("max", &Slider::max);
    s.Field("step", &Slider::step);
    s.Field("fill", &Slider::fill);
    s.Field("handle", &Slider::handle);
    s.Field("changed", &Slider::changed);
}

void Slider::OnLateFrame() {
    const float fraction = InverseLerp(min, max, value);
    if (fill) fill->SetFill(fraction);
    if (handle) handle->SetAt({(fraction - 0.5f) * Own<Widget>().Size().x, handle->At().y});
}

void Slider::MoveTo(Vec2 screenPoint) {
    const Widget& widget = Own<Widget>();
    const Rect area = widget.Area();
    float chosen = Lerp(min, max, InverseLerp(area.min.x, area.max.x, widget.ScreenToLocal(screenPoint).x));
    // Steps count from min: from 0 to 1 by 0.6, the right end rounds to 1.2, which the cap brings
    // back to 1.
    if (step > 0) chosen = std::min(min + std::round((chosen - min) / step) * step, max);
    // The value is stored before listeners hear of it, and a drag that leaves it unchanged raises
    // nothing.
    if (std::exchange(value, chosen) != chosen) changed();
}

}  // namespace engine
