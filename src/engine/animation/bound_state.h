// A state tied to one animator's objects: its channels, the actions of its events and its behaviours.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/channel.h"
#include "engine/animation/machine.h"
#include "engine/data/action.h"

namespace engine::animation {

struct BoundState {
    BoundState(const State& state, const Scope& scope);

    // Makes a copy independent, and points it at the copied objects.
    void Remap(const Counterparts& counterparts);
    // An event at the state's end waits for the last of the staggered targets.
    float EventTime(size_t event) const {
        const float time = state->events[event].time;
        return time < state->length ? time : length;
    }

    const State* state;
    // The state's own, plus what staggering adds.
    float length;
    std::vector<Channel> channels;
    std::vector<Action> events;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

}  // namespace engine::animation
