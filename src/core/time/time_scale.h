#pragma once

// Slow motion stays smooth because the physics step shrinks with the time scale: steps keep the same
// distance in real time. To stop time altogether use Time::SetScale, which leaves the step alone.

#include "core/game.h"

namespace game {

inline constexpr float kRealPhysicsStep = 0.033f;

inline void SetTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetStep(scale * kRealPhysicsStep);
}

}  // namespace game
