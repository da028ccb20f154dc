// What the player is doing in this frame: fingers, keys, axes and the device's motion. It holds still for
// the whole frame. Positions are logical pixels from the bottom left. Touches over widgets are listed too.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/maths/maths.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1;  // 1 is an ordinary press.

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// Escape is also the back key; PadSelect is a game controller's select button.
enum class Key {
    None,
    Escape,
    Space,
    Enter,
    Shift,
    BackQuote,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    E,
    S,
    W,
    Digit1,
    Digit2,
    Digit3,
    PadSelect
};

inline constexpr int kKeyCount = static_cast<int>(Key::PadSelect) + 1;

constexpr auto NamesOf(Key) {
    return "none escape space enter shift backquote left right up down a d e s w 1 2 3 padselect";
}

// One of the names above, in any case.
std::optional<Key> KeyNamed(std::string_view name);

class Input {
public:
    // Oldest first. A finger that lifted is listed for one last frame.
    static std::span<const Touch> Touches();
    static bool ReportsPressure();

    // The first finger; with none down, the mouse or where the last finger was.
    static Vec2 Pointer();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();

    // Pressed and Released are true for one frame.
    static bool Pressed(Key key);
    static bool Held(Key key);
    static bool Released(Key key);

    // -1 to 1, unsmoothed. "Horizontal" and "Vertical" are the arrows and WASD; an unknown name reads 0.
    static float Axis(std::string_view name);
    // Makes a key the positive end of an axis, and optionally another the negative.
    static void BindAxis(std::string_view name, Key positive, Key negative = Key::None);

    // In g, gravity included.
    static Vec3 Acceleration();
    // The gyroscope's reading; without one, that of a device held upright.
    static Quat Attitude();
};

}  // namespace engine
