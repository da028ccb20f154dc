// Holds frames to a steady rate whatever the display does. A frame that is on time lasts exactly one
// period. A late one lasts as long as it took, up to a limit, and is never made up for with a rush of
// others: after a stall the game carries on from where the player last saw it.
#pragma once

#include <chrono>

namespace platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr float kLongestFrame = 0.1f;

    struct Slot {
        Clock::time_point start;  // sleep until then
        float seconds;            // since the frame before, as the game should see it
    };

    explicit FramePacer(Clock::time_point now) : lastStart_(now) {}

    Slot Next(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point lastStart_;
};

}  // namespace platform
