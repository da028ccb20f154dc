#pragma once

// A clip can serve as a gauge: it stands still, and code eases it to the place that shows a value.

#include "core/easing.h"

namespace game {

inline Routine SeekClip(Ref<Animator> animator, float target, Pace pace) {
    while (animator) {
        const float position = std::min(animator->NormalisedTime(), 1.0f);
        if (Gap(position, target) <= kEaseTolerance) co_return;
        animator->Seek(Lerp(position, target, pace.Share()));
        co_await FrameEnd();
    }
}

}  // namespace game
