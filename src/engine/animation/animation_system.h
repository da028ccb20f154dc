// Steps every running animator once a frame.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/roster.h"

namespace engine {

class AnimationSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator) { running_.Remove(animator); }

    void Advance();
    // Gives whatever was shown since Advance began its first pose, so that it is never drawn without one.
    void PoseNewcomers();

private:
    Roster<Animator> running_;
    std::vector<Ref<Animator>> newcomers_;
};

}  // namespace engine
