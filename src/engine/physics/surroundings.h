#pragma once

#include "engine/physics/body.h"
#include "engine/physics/meetings.h"

namespace engine::physics {

struct Touching {
    Pair pair;  // the body's collider first
    Separation separation;
};

// The solids about one body, and how it gets clear of them. They move by their transforms and yield to
// nothing, so their movement since the last step is replayed in slices, each too thin to pass the body,
// and the body is pushed out after each.
class Surroundings {
public:
    // Leaves the body clear of every solid, if there is room anywhere near.
    void GiveWay(Body& body, bool replay);
    // Only looks.
    void Feel(Body& body);

    // What the body touches now, nearest first.
    std::span<const Touching> Present() const { return present_; }
    // The same and all that pushed it, each as it was first met.
    std::span<const Touching> Met() const { return met_; }

private:
    void Begin(Body& body);
    int CountSlices() const;
    void Gather();
    bool PushOut();
    std::optional<Point> FindRoom(bool throughSolids) const;
    bool IsFree(Point offset, bool throughSolids) const;
    void Move(Point offset);

    // Visits the solid pairs that may meet within `offset`, with the obstacle as it stands in this slice.
    template <class Visit>
    void ForEachSolid(Point offset, Visit&& visit) const;

    Body* body_ = nullptr;
    double phase_ = 1;
    std::vector<Touching> present_;
    std::vector<Touching> met_;
};

// A normal as far as the body can follow it; zero if it cannot at all.
Point Constrained(const Body& body, Point normal);

}  // namespace engine::physics
