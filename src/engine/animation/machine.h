// An animation state machine as data describes it: checked, immutable, and shared by every animator
// whose description comes out the same. What changes as it runs is in a Player.
#pragma once

#include "engine/animation/track.h"

namespace engine::animation {

struct Transition {
    Condition condition;
    size_t to;
    // Seconds over which the new state takes over from the values it finds.
    float fade;
};

struct State {
    struct Event {
        float time;
        Node action;
    };

    std::string name;
    float length = 0;
    float speed = 1;
    bool loop = false;
    std::vector<Track> tracks;
    // In order of time.
    std::vector<Event> events;
    std::vector<Node::Entry> behaviours;
    std::vector<Transition> transitions;
};

// States of which one plays at a time.
struct Layer {
    std::vector<State> states;
    size_t start = 0;
    // Taken from any state, each time its condition becomes true.
    std::vector<Transition> any;
};

struct Machine {
    std::vector<Parameter> parameters;
    // The main layer comes first.
    std::vector<Layer> layers;

    // From a description with no bases or variables left in it.
    static Machine Read(const Node& description);
    // The machine of `file`, if one is named, with `vars` filled in and `additions` laid over it.
    static const Machine& Of(const Node& file, const Node& vars, const Node& additions, const Scope& scope);
};

}  // namespace engine::animation
