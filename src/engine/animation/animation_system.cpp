#include "engine/animation/animation_system.h"

#include "engine/time/time.h"

namespace engine {
namespace {

// A first pose may show further animators, and in bad data the same ones for ever.
constexpr int kMostWaves = 8;

}  // namespace

void AnimationSystem::Add(Animator& animator) {
    running_.Add(animator);
    newcomers_.emplace_back(animator);
}

void AnimationSystem::Advance() {
    newcomers_.clear();
    running_.ForEach(
        [](Animator& animator) { animator.Step(animator.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
}

void AnimationSystem::PoseNewcomers() {
    size_t next = 0;
    for (int wave = 0; wave < kMostWaves; ++wave) {
        for (const size_t end = newcomers_.size(); next < end; ++next) {
            Animator* animator = newcomers_[next];
            if (animator && animator->IsRunning()) animator->Step(0);
        }
    }
}

}  // namespace engine
