/*
 * Keeps one controller open and turns an impact into a rumble of its two motors; with none open, a
 * pulse does nothing.
 */
#include "platform/window/gamepad.h"

namespace platform {
namespace {

struct Rumble {
    Uint16 lowMotor;
    Uint16 highMotor;
    Uint32 milliseconds;
};

// In the order of `Impact`.
constexpr Rumble kRumbles[] = {{0, 0x5000, 25}, {0x5000, 0x8000, 45}, {0xE000, 0xC000, 90}};

}  // namespace

void Gamepad::Reconnect() {
    controller_.reset();
    // A joystick that will not open leaves the pointer null, so the search moves on to the next.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) controller_.reset(SDL_GameControllerOpen(i));
}

void Gamepad::Pulse(engine::Impact impact) {
    const Rumble& rumble = kRumbles[static_cast<int>(impact)];
    if (controller_)
        SDL_GameControllerRumble(controller_.get(), rumble.lowMotor, rumble.highMotor, rumble.milliseconds);
}

}  // namespace platform
