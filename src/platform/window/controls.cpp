/*
 * Feeds SDL's mouse, touch, keyboard and gamepad events to the engine's shared InputFeed. Handle
 * sorts events by kind and converts pointer positions through the letterbox. Mouse and touch then
 * meet in SetFinger, which compares a finger's state before and after to choose between down, move
 * and up. For the mouse, the state before is kept in buttons_; for touch, the event's type tells
 * it.
 */
#include "platform/window/controls.h"

#include "engine/base/shared.h"

namespace platform {

using engine::Key;
using engine::Screen;
using engine::Vec2;

namespace {

// Real fingers have SDL's ids, which are not negative.
constexpr int kMouseFinger = -1;
constexpr int kMirroredFinger = -2;

// By place on the keyboard, so that they work in every layout.
Key KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_LSHIFT: return Key::Shift;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_1: return Key::Digit1;
        case SDL_SCANCODE_2: return Key::Digit2;
        case SDL_SCANCODE_3: return Key::Digit3;
        default: return Key::None;
    }
}

bool OnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::Size().x && point.y <= Screen::Size().y;
}

bool HasFirstFinger(Uint32 buttons) { return buttons & (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK); }
// The right button alone makes no finger, but it is remembered: pressing the left one later puts
// both down at once.
bool HasSecondFinger(Uint32 buttons) { return HasFirstFinger(buttons) && (buttons & SDL_BUTTON_RMASK); }

}  // namespace

Controls::Controls() : feed_(engine::Shared<engine::InputFeed>()) {
    // Otherwise SDL would also send each touch as a mouse event, and one touch would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    feed_.reportsPressure = true;
}

void Controls::Handle(const SDL_Event& event, const Letterbox& letterbox) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return SetMouse(buttons_, letterbox.ToScreen(Vec2(event.motion.x, event.motion.y)));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event.button, letterbox.ToScreen(Vec2(event.button.x, event.button.y)));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger, letterbox);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return SetKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button != SDL_CONTROLLER_BUTTON_A) return;
            return SetKey(Key::PadSelect, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
}

void Controls::ReleaseAll() {
    // Forgetting the buttons too means that a mouse still held down does not go on moving a finger
    // that the feed has let go.
    buttons_ = 0;
    feed_.ReleaseAll();
}

// A press on the bars is no touch: panels wait out there for their turn to slide in.
void Controls::OnMouseButton(const SDL_MouseButtonEvent& event, Vec2 position) {
    // A release counts wherever it happens, so a drag that ends on the bars still lifts its
    // finger.
    if (event.type == SDL_MOUSEBUTTONUP) {
        SetMouse(buttons_ & ~SDL_BUTTON(event.button), position);
    } else if (OnScreen(position) || HasFirstFinger(buttons_)) {
        SetMouse(buttons_ | SDL_BUTTON(event.button), position);
    }
}

void Controls::SetMouse(Uint32 buttons, Vec2 position) {
    // Pressing the middle button while the left is held becomes a move with more pressure, so a
    // touch can turn hard without being lifted.
    const float pressure = buttons & SDL_BUTTON_MMASK ? kHardPressure : 1;
    SetFinger(kMouseFinger, HasFirstFinger(buttons_), HasFirstFinger(buttons), position, pressure);
    // On a screen of 400 by 300, a pointer at (100, 50) puts the second finger at (300, 250).
    SetFinger(kMirroredFinger, HasSecondFinger(buttons_), HasSecondFinger(buttons), Screen::Size() - position,
              1);
    if (!HasFirstFinger(buttons)) feed_.Hover(position);
    // Must come last, as both calls of SetFinger compare the old buttons with the new.
    buttons_ = buttons;
}

void Controls::SetFinger(int id, bool wasDown, bool isDown, Vec2 position, float pressure) {
    if (wasDown && isDown) {
        feed_.FingerMove(id, position, pressure);
    } else if (isDown) {
        feed_.FingerDown(id, position, pressure);
    } else if (wasDown) {
        feed_.FingerUp(id, position);
    }
}

// SDL gives full pressure to screens that measure none, so a finger always presses ordinarily.
void Controls::OnFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
    const bool onTouchpad = event.windowID == 0;
    // SDL gives touches as fractions of the window, so they are scaled to its size first: 0.5 of a
    // width of 800 is 400.
    const Vec2 position = letterbox.ToScreen(Vec2(event.x, event.y) * letterbox.WindowSize());
    // Only the start of a touch is tested against the screen; a finger may slide onto the bars and
    // must still be able to lift.
    if (onTouchpad || (event.type == SDL_FINGERDOWN && !OnScreen(position))) return;
    // A down event gives false and true, a motion true and true, an up true and false.
    SetFinger(static_cast<int>(event.fingerId), event.type != SDL_FINGERDOWN, event.type != SDL_FINGERUP,
              position, 1);
}

void Controls::SetKey(Key key, bool down) { down ? feed_.KeyDown(key) : feed_.KeyUp(key); }

}  // namespace platform
