#pragma once

#include <cstdint>

#include "engine/base/shared.h"

namespace engine {

// The engine's simulated time. Only the Engine advances it; game code reads it through Time.
struct Timeline {
    // What a step of no length is taken as: one would never pay off the time owed, and time set going
    // again without a new step would not move.
    static constexpr float kStepForNone = 0.0001f;

    float scale = 1;
    float step = 0.033f;
    int frameRate = 60;

    int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double sceneLoadedAt = 0;
    // Scaled time that physics has yet to simulate.
    double owed = 0;
    bool inStep = false;
};

namespace Time {

// Scaled seconds of this frame, or the step's length inside a physics step.
inline float Delta() { return Shared<Timeline>().delta; }
inline float UnscaledDelta() { return Shared<Timeline>().unscaledDelta; }
inline float Now() { return static_cast<float>(Shared<Timeline>().now); }
// Real seconds since the game started.
inline float UnscaledNow() { return static_cast<float>(Shared<Timeline>().unscaledNow); }
inline float SinceSceneLoad() {
    return static_cast<float>(Shared<Timeline>().now - Shared<Timeline>().sceneLoadedAt);
}
inline int64_t Frame() { return Shared<Timeline>().frame; }

inline float Scale() { return Shared<Timeline>().scale; }
inline void SetScale(float scale) { Shared<Timeline>().scale = scale > 0 ? scale : 0; }

// The length of a physics step in scaled seconds.
inline float Step() { return Shared<Timeline>().step; }
inline void SetStep(float seconds) {
    Shared<Timeline>().step = seconds > 0 ? seconds : Timeline::kStepForNone;
}

// The frames a second that the game asks for.
inline int FrameRate() { return Shared<Timeline>().frameRate; }
inline void SetFrameRate(int rate) { Shared<Timeline>().frameRate = rate; }

}  // namespace Time
}  // namespace engine
