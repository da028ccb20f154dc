#include "platform/window/frame_pacer.h"

#include <algorithm>

namespace platform {

FramePacer::Slot FramePacer::Next(Clock::time_point now, int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    const auto due = lastStart_ + period;
    // A little lateness is the scheduler's jitter, and the next frame absorbs it.
    const auto start = now < due + period / 2 ? due : now;
    const float seconds = std::chrono::duration<float>(start - lastStart_).count();
    lastStart_ = start;
    return {start, std::min(seconds, kLongestFrame)};
}

}  // namespace platform
