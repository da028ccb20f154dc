/*
 * Finds the swipe that keeps a flying avatar alive by trying candidates against a forecast.
 * Foresee turns position and velocity into straight legs between bounces, without regard to
 * modules. IsSafe then checks these legs against the field as a given swipe would leave it: the
 * form by a turn, the rim by a shift of the point of impact. SwipeToSafety goes through the swipes
 * from short to long.
 */
#include "drive/bot/dodging.h"

#include "drive/bot/aims.h"
#include "drive/bot/steering.h"

namespace drive {
namespace {

using game::Border;

constexpr float kLookAhead = 0.7f;  // seconds of flight
constexpr int kMostBounces = 3;
constexpr float kSwipeStep = 12;
constexpr float kLongestSwipe = 400;

// What a pixel of swipe does: to the walls in laps, to the lasers in world units.
constexpr float kWallLapsPerPixel = 1 / (200 * 2 * kPi);
constexpr float kLaserUnitsPerPixel = 3.0f / 200;
constexpr float kRimMargin = 0.35f;
constexpr float kOnTheRim = 0.3f;

struct Leg {
    Vec2 from;
    Vec2 to;
    // Where it ends on the border, as a share of a lap.
    std::optional<float> impact;
};

// The flight as far as the walls alone shape it.
std::vector<Leg> Foresee(const Border& border, Vec2 position, Vec2 velocity) {
    // The corner of the border gives half its width and height, with the origin as its centre.
    const Vec2 half = border.PointAt({2, 0});
    std::vector<Leg> legs;
    for (float seconds = kLookAhead; legs.size() < kMostBounces;) {
        const auto timeTo = [&](int axis) {
            return velocity[axis] == 0
                       ? kInfinity
                       : (half[axis] * Sign(velocity[axis]) - position[axis]) / velocity[axis];
        };
        const int axis = timeTo(0) < timeTo(1) ? 0 : 1;
        // With half (3, 5), position (0, 0) and velocity (10, 4), the side wall is 0.3 seconds
        // away and the top 1.25. The first leg ends at (3, 1.2), and 0.4 seconds remain for the
        // next. A position already past the wall gives 0 rather than a flight backwards.
        const float flown = Clamp(timeTo(axis), 0, seconds);
        const Vec2 end = position + velocity * flown;
        legs.push_back({position, end});
        // Clamp returns the bound itself, so the comparison is exact. This last leg ends in the
        // air and has no impact.
        if (flown == seconds) break;

        // Right is side 1, top 2, left 3 and bottom 4, which the remainder brings into range.
        // Places run counter-clockwise, so the coordinate falls along the top and the left.
        const int side = (axis == 0 ? 1 : 2) + (velocity[axis] > 0 ? 0 : 2);
        const float along = end[1 - axis] / half[1 - axis] * (side == 1 || side == 4 ? 1.0f : -1.0f);
        legs.back().impact = border.ShareAt({side % Border::kSides, Clamp01((along + 1) / 2)});
        position = end;
        velocity[axis] = -velocity[axis];
        seconds -= flown;
    }
    return legs;
}

bool AnyAt(const std::vector<Obstacle>& obstacles, const Border& border, float share, float within) {
    const Vec2 point = border.PointAt(border.PlaceAt(share));
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
        const Vec2 from = obstacle.from;
        const Vec2 span = Vec2(obstacle.to) - from;
        const float along =
            LengthSquared(span) > 0 ? Clamp01(Dot(point - from, span) / LengthSquared(span)) : 0;
        return Distance(point, from + span * along) < within;
    });
}

bool RimIsSafe(const FieldView& field, const Border& border, float impact, float swipe) {
    const float margin = kRimMargin / border.Perimeter();
    // Rather than moving the walls by the swipe, the point of impact moves the other way. 120
    // pixels are about 0.095 of a lap.
    const float onWalls = impact - swipe * kWallLapsPerPixel;
    const float slide = field.BorderLasersSlide() ? swipe * kLaserUnitsPerPixel / border.Perimeter() : 0;
    const float onLasers = impact - slide;
    for (const float aside : {-margin, 0.0f, margin}) {
        // Walls must be there at the impact and to both sides of it, while lasers must be at none
        // of the three places. A level without walls skips the first test.
        if (!field.Walls().empty() && !AnyAt(field.Walls(), border, onWalls + aside, kOnTheRim / 2))
            return false;
        if (AnyAt(field.BorderLasers(), border, onLasers + aside, kOnTheRim)) return false;
    }
    return true;
}

bool IsSafe(const FieldView& field, const Border& border, const std::vector<Leg>& legs, float swipe,
            Quat turn) {
    for (const Leg& leg : legs) {
        // Nobody can tell where it will go from a module.
        if (const auto stop = FirstStop(field.Along(leg.from, leg.to, turn))) return !Kills(*stop->obstacle);
        if (leg.impact && !RimIsSafe(field, border, *leg.impact, swipe)) return false;
    }
    return true;
}

}  // namespace

std::optional<float> SwipeToSafety(const FieldView& field, const Border& border, const Object* dial,
                                   Vec2 position, Vec2 velocity) {
    std::vector<Leg> legs = Foresee(border, position, velocity);
    const float degreesPerPixel = dial ? Steering::DegreesPerPixel(*dial) : 0;
    // If the whole flight cannot be made safe, the nearer part matters most.
    for (; !legs.empty(); legs.pop_back()) {
        // The order is 0, 12, -12, 24, -24 and so on up to 396, so the first hit is the shortest
        // swipe for this stretch.
        for (float length = 0; length <= kLongestSwipe; length += kSwipeStep) {
            for (const float swipe : {length, -length}) {
                if (IsSafe(field, border, legs, swipe, AboutZ(swipe * degreesPerPixel))) return swipe;
            }
        }
    }
    // Not even the first leg can be made safe.
    return std::nullopt;
}

}  // namespace drive
