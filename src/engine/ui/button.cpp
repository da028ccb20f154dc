/*
 * Eases a widget's tint and scale towards its pointer state each late frame, and turns a pointer
 * click into the bound action and then the event. OnClick checks interactable and leads to the
 * virtual Click, where a Toggle flips itself first. Show does the visual work, and its callers
 * choose how far it blends.
 */
#include "engine/ui/button.h"

#include "engine/time/time.h"
#include "engine/ui/pointers.h"

namespace engine {
namespace {

constexpr float kEaseRate = 18;

const Registered<Button, Toggle> types;

}  // namespace

void ButtonColors::Describe(Schema<ButtonColors>& s) {
    s.Field("normal", &ButtonColors::normal);
    s.Field("highlighted", &ButtonColors::highlighted);
    s.Field("pressed", &ButtonColors::pressed);
    s.Field("disabled", &ButtonColors::disabled);
}

void Button::Describe(Schema<Button>& s) {
    s.Inherit<PointerHandler>();
    s.Field("click", &Button::click).Required();  // a button that does nothing leaves the player stuck
    s.Field("interactable", &Button::interactable);
    s.Field("colors", &Button::colors);
    s.Field("tinted", &Button::tinted);
    s.Field("pressScale", &Button::pressScale);
    s.Hook("Click", &Button::Click);
    s.Shorthand("click");
}

void Button::Click() {
    click();
    clicked.Raise();
}

// A press shows at once; other changes ease, closing 18 × 1/60 = 0.3 of the gap in a frame of a
// sixtieth of a second.
void Button::OnLateFrame() { Show(IsPressed() ? 1 : Time::UnscaledDelta() * kEaseRate); }

void Button::OnClick() {
    if (interactable) Click();
}

bool Button::IsPressed() const { return interactable && Pointers::IsPressed(Self()); }

Color Button::StateColor() const {
    if (!interactable) return colors.disabled;
    if (IsPressed()) return colors.pressed;
    return Pointers::IsHovered(Self()) ? colors.highlighted : colors.normal;
}

void Button::Show(float blend) {
    Widget& widget = Own<Widget>();
    // Only the tint can go to another widget; the scale stays on the button's own.
    Color& tint = (tinted ? *tinted : widget).feedback.tint;
    tint = Lerp(tint, StateColor(), blend);
    widget.feedback.scale = Lerp(widget.feedback.scale, IsPressed() ? pressScale : 1, blend);
}

void Toggle::Describe(Schema<Toggle>& s) {
    s.Inherit<Button>();
    s.Field("mark", &Toggle::mark);
    s.Property("on", &Toggle::IsOn, &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    on_ = on;
    if (mark) mark->SetActive(on);
}

void Toggle::Click() {
    // Flipped before the base call, so the action and the event's listeners read the new value.
    SetOn(!on_);
    Button::Click();
}

}  // namespace engine
