#pragma once

#include "core/game.h"

namespace game {

// Lets the stutter of a scene's first frames pass before a lesson begins. A device that never gets below
// this frame time waits only a few seconds.
inline Routine AwaitSmoothFrame(float slowestFrame = 0.033f) {
    constexpr float kPatience = 3;
    const float deadline = Time::UnscaledNow() + kPatience;
    while (Time::Delta() >= slowestFrame && Time::UnscaledNow() < deadline) co_await NextFrame();
}

}  // namespace game
