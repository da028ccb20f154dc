/*
 * Pushes a body out of the solids around it and lists what it touches. GiveWay takes the
 * obstacles' last movement slice by slice; in each, PushOut tries direct pushes and, if they fail,
 * FindRoom looks for a free spot nearby. Gather renews the lists of touches, and Feel does nothing
 * beyond that. Begin has to run first, since it sets the body and phase that the other steps read.
 */
#include "engine/physics/surroundings.h"

#include "engine/base/shared.h"

namespace engine::physics {
namespace {

constexpr double kSliceOfWidth = 0.25;
constexpr double kThinnestSlice = 0.01;
constexpr int kMostPushes = 8;

// A crushed or buried body looks for room on widening rings.
constexpr double kFirstRing = 0.005;
constexpr double kRingGrowth = 1.3;
constexpr double kLastRing = 4;
constexpr int kRingPoints = 32;

double Width(const Extent& bounds) {
    const Point size = bounds.high - bounds.low;
    return std::min({size.x, size.y, size.z});
}

// Whether the mover's core would enter the obstacle on the way.
bool Crosses(Volume mover, Point offset, const Volume& obstacle) {
    mover.radius = 0;
    const auto impact = Sweep(mover, offset, obstacle, kSkin);
    // A sweep that starts with the core already inside the obstacle has no positive distance, so a
    // buried body may still leave.
    return impact && impact->separation.distance > 0;
}

}  // namespace

Point Constrained(const Body& body, Point normal) {
    if (!body.planar) return normal;
    const Point flat(normal.x, normal.y, 0);
    // A planar body turns the normal (0.6, 0, 0.8) into (1, 0, 0). One that points straight along
    // z stays zero, since normalising it would give NaN.
    return flat == Point(0) ? flat : glm::normalize(flat);
}

template <class Visit>
void Surroundings::ForEachSolid(Point offset, Visit&& visit) const {
    const ColliderIndex& index = Shared<ColliderIndex>();
    for (Collider* own : body_->Colliders()) {
        const Extent region = own->Placed().bounds.Swept(offset);
        ForEachCandidate(*own, region, [&](Collider& other) {
            if (!AreSolid(*own, other)) return;
            const Placement& placed = other.Placed();
            const bool underway = phase_ < 1 && index.IsSweeping(other);
            visit(*own, other, underway ? Blend(placed.before, placed.volume, phase_) : placed.volume);
        });
    }
}

void Surroundings::GiveWay(Body& body, bool replay) {
    Begin(body);
    const int slices = replay ? CountSlices() : 1;
    for (int slice = 1; slice <= slices; ++slice) {
        // Four slices give 0.25, 0.5, 0.75 and 1. The last is exactly 1, so the replay ends with
        // the obstacles where they stand now.
        phase_ = static_cast<double>(slice) / slices;
        if (PushOut()) continue;
        auto room = FindRoom(false);
        if (!room) room = FindRoom(true);
        if (room) Move(*room);
        // The body has been moved or put back since PushOut last gathered, so its touches are out
        // of date.
        Gather();
    }
}

void Surroundings::Feel(Body& body) {
    Begin(body);
    Gather();
}

void Surroundings::Begin(Body& body) {
    Shared<ColliderIndex>().Refresh();
    body_ = &body;
    phase_ = 1;
    // Cleared here and not in Gather, so that it collects the touches of all slices while present_
    // holds the latest.
    met_.clear();
}

int Surroundings::CountSlices() const {
    double slices = 1;
    ForEachSolid(Point(0), [&](const Collider& own, const Collider& other, const Volume&) {
        if (!Shared<ColliderIndex>().IsSweeping(other)) return;
        // A body 1 wide gets slices of 0.25, so an obstacle that travelled 2 takes 8 of them. The
        // lower limit keeps a very thin body from demanding a huge number.
        const double slice = std::max(kSliceOfWidth * Width(own.Placed().bounds), kThinnestSlice);
        slices = std::max(slices, other.Placed().travel / slice);
    });
    return static_cast<int>(std::ceil(slices));
}

void Surroundings::Gather() {
    present_.clear();
    ForEachSolid(Point(0), [&](Collider& own, Collider& other, const Volume& obstacle) {
        if (!own.Placed().bounds.Grown(kTouch).Overlaps(obstacle.Bounds())) return;
        const Touching touching{{own, other}, Separate(own.Placed().volume, obstacle)};
        if (touching.separation.distance > kTouch) return;

        const auto distance = [](const Touching& t) { return t.separation.distance; };
        // Keeps the list sorted, as PushOut expects the deepest overlap at the front.
        present_.insert(std::ranges::upper_bound(present_, distance(touching), {}, distance), touching);
        const auto isSame = [&](const Touching& t) { return t.pair.Key() == touching.pair.Key(); };
        if (std::ranges::none_of(met_, isSame)) met_.push_back(touching);
    });
}

// If a few pushes do not free the body, it is put back where it was.
bool Surroundings::PushOut() {
    const Vec3 start = body_->Self().LocalPosition();
    // Looks nine times, so that the eighth push is still checked; a ninth would be undone below.
    for (int pushes = 0; pushes <= kMostPushes; ++pushes) {
        Gather();
        if (present_.empty() || present_.front().separation.distance > 0) return true;
        const Separation& deepest = present_.front().separation;
        const Point way = Constrained(*body_, deepest.normal);
        const double gain = glm::dot(way, deepest.normal);
        if (gain < 0.5) break;  // mostly in depth, where a planar body cannot go
        // A unit along the constrained way gains only `gain` of clearance. At a depth of 0.01 and
        // a gain of 0.8 the push is 0.0101 / 0.8 = 0.012625.
        Move(way * (kSkin - deepest.distance) / gain);
    }
    body_->Self().SetLocalPosition(start);
    Shared<ColliderIndex>().Refresh();
    return false;
}

std::optional<Point> Surroundings::FindRoom(bool throughSolids) const {
    // Radii run 0.005, 0.0065, 0.00845 and so on below 4, so the first free point found lies on
    // the smallest ring that has one.
    for (double ring = kFirstRing; ring < kLastRing; ring *= kRingGrowth) {
        for (int i = 0; i < kRingPoints; ++i) {
            const Point offset = Point(Flat(Direction(360.0f * i / kRingPoints))) * ring;
            if (IsFree(offset, throughSolids)) return offset;
        }
    }
    return {};
}

bool Surroundings::IsFree(Point offset, bool throughSolids) const {
    bool free = true;
    ForEachSolid(offset, [&](const Collider& own, const Collider&, const Volume& obstacle) {
        if (!free) return;
        const Volume& mover = own.Placed().volume;
        const Volume moved = mover.Moved(offset);
        const bool blocked =
            moved.Bounds().Grown(kTouch).Overlaps(obstacle.Bounds()) && Touch(moved, obstacle);
        free = !blocked && (throughSolids || !Crosses(mover, offset, obstacle));
    });
    return free;
}

void Surroundings::Move(Point offset) {
    body_->Self().Move(offset);
    // Gather and IsFree read the colliders' placements, which have to catch up with the object
    // before the next look.
    Shared<ColliderIndex>().Refresh();
}

}  // namespace engine::physics
