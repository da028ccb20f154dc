/*
 * Answers questions about the frame from the state that InputFeed::BeginFrame last left in the
 * shared feed. The pointer's tests look at the first touch alone, and a key's press or release is
 * the difference between its held bits in this frame and the one before. Only BindAxis changes the
 * feed.
 */
#include "engine/input/input.h"

#include <cctype>

#include "engine/base/shared.h"
#include "engine/base/strings.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

InputFeed& Feed() { return Shared<InputFeed>(); }
size_t Bit(Key key) { return static_cast<size_t>(key); }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    int index = 0;
    // The index counts words, so the names must stand in the order of the enum: "escape" is word 1
    // and Key::Escape is 1.
    for (std::string_view rest = NamesOf(Key{}); !rest.empty(); rest = Split(rest, ' ').second, ++index) {
        // Only `name` is lowered, so the list itself must stay in lower case.
        if (std::ranges::equal(Split(rest, ' ').first, name, {}, {}, lower)) return static_cast<Key>(index);
    }
    return std::nullopt;
}

std::span<const Touch> Input::Touches() { return Feed().touches_; }
bool Input::ReportsPressure() { return Feed().reportsPressure; }

Vec2 Input::Pointer() { return Feed().pointer_; }
bool Input::PointerPressed() { return !Touches().empty() && Touches().front().phase == TouchPhase::Began; }
bool Input::PointerHeld() { return !Touches().empty() && !Touches().front().Lifted(); }
bool Input::PointerReleased() { return !Touches().empty() && Touches().front().Lifted(); }

bool Input::Pressed(Key key) { return Held(key) && !Feed().heldBefore_[Bit(key)]; }
bool Input::Held(Key key) { return Feed().held_[Bit(key)]; }
bool Input::Released(Key key) { return !Held(key) && Feed().heldBefore_[Bit(key)]; }

float Input::Axis(std::string_view name) {
    int sum = 0;
    for (const auto& axis : Feed().axes_) {
        // Opposite keys cancel out. Right and D together sum to 2, which the clamp brings back to
        // 1.
        if (axis.name == name) sum += Held(axis.positive) - Held(axis.negative);
    }
    return Clamp(static_cast<float>(sum), -1, 1);
}

void Input::BindAxis(std::string_view name, Key positive, Key negative) {
    const InputFeed::AxisKeys keys{std::string(name), positive, negative};
    // A pair bound twice would count twice, and then outweigh an opposite key instead of
    // cancelling it.
    if (std::ranges::count(Feed().axes_, keys) == 0) Feed().axes_.push_back(keys);
}

Vec3 Input::Acceleration() { return Feed().acceleration; }
Quat Input::Attitude() { return Feed().attitude; }

}  // namespace engine
