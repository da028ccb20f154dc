#pragma once

#include "engine/base/roster.h"
#include "engine/physics/surroundings.h"

namespace engine::physics {

// Moves the bodies. Each flies its step in straight legs, stopping at every solid and every trigger to
// report it there and then, so that whatever the game does about it governs the rest of the step.
class Simulation {
public:
    void Step(float seconds);
    // Draws each body between its last two places, by the time that is owed, through any bends between.
    void Glide();

    Vec3 gravity{0, -9.81f, 0};
    Roster<Body> bodies;
    Roster<FixedJoint> joints;

private:
    struct Encounter {
        Pair pair;
        Impact impact;
    };

    void Fly(Body& body, float seconds);
    std::optional<double> FirstStop(const Body& body, Point motion) const;
    bool Meet(Body& body, bool afresh);
    void Sense(Body& body);

    Meetings meetings_;
    Surroundings surroundings_;
    std::vector<Encounter> sensed_;
    double clock_ = 0;  // steps taken
};

}  // namespace engine::physics
