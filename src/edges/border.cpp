/*
 * Treats the rim as four sides laid end to end, so that sliding along it is plain addition to a
 * distance that wraps after a lap. PlaceAt and ShareAt convert between that number and a side with
 * its fraction. Trace and Walk turn a stretch into points, adding a corner at each change of side.
 */
#include "edges/border.h"

#include "core/view.h"

namespace game {
namespace {

// In pixels from the middle: where one finger turns the border by just its own angle.
constexpr float kNeutralRadius = 200;

int NextSide(int side) { return (side + 1) % Border::kSides; }

}  // namespace

Border::Place Border::Place::Trimmed() const {
    // Carries over by one side at most, so the fraction must lie between -1 and 2: side 3 at 1.25
    // becomes side 0 at 0.25.
    if (fraction >= 1) return {NextSide(side), fraction - 1};
    if (fraction < 0) return {(side + kSides - 1) % kSides, fraction + 1};
    return *this;
}

Border::Border(Vec3 depthPoint) {
    const Camera& camera = RequireCamera();
    const float depth = Distance(camera.Self().Position(), depthPoint);
    const Vec2 half = FieldHalfExtents();
    // A view 12 wide and 8 high holds a field 6 wide, so left is 0.25 and right 0.75.
    const float left = (1 - half.x / camera.HalfExtents().x) / 2, right = 1 - left;
    corners_ = {camera.ViewportToWorld({left, 0, depth}), camera.ViewportToWorld({right, 0, depth}),
                camera.ViewportToWorld({right, 1, depth}), camera.ViewportToWorld({left, 1, depth})};
    size_ = 2.0f * half;
}

float Border::ShareAt(Place place) const {
    float distance = place.fraction * LengthOf(place.side);
    for (int side = 0; side < place.side; ++side) distance += LengthOf(side);
    return distance / Perimeter();
}

Border::Place Border::PlaceAt(float share) const {
    float distance = Repeat(share, 1) * Perimeter();
    int side = 0;
    while (side < kSides - 1 && distance >= LengthOf(side)) distance -= LengthOf(side++);
    // On a rim 6 by 8, half a lap is 14, which uses up sides 0 and 1 and lands on side 2 at 0.
    // Rounding may leave the last side full, and Trimmed turns that into side 0.
    return Place{side, distance / LengthOf(side)}.Trimmed();
}

Vec3 Border::PointAt(Place place) const {
    return Lerp(corners_[place.side], corners_[NextSide(place.side)], place.fraction);
}

void Border::Trace(Place from, Place to, std::vector<Vec3>& points) const {
    points.assign({PointAt(from)});
    // On one side, an end behind the start goes the long way through all four corners, hence the
    // do-while.
    if (from.side != to.side || from.fraction > to.fraction) {
        int side = from.side;
        do {
            side = NextSide(side);
            points.push_back(corners_[side]);
        } while (side != to.side);
    }
    points.push_back(PointAt(to));
}

void Border::Walk(Place from, float distance, std::vector<Vec3>& points) const {
    points.assign({PointAt(from)});
    int side = from.side;
    float rest = distance - (1 - from.fraction) * LengthOf(side);
    if (rest <= 0) return points.push_back(PointAt({side, from.fraction + distance / LengthOf(side)}));
    for (side = NextSide(side); rest > LengthOf(side); side = NextSide(side)) {
        points.push_back(corners_[side]);
        rest -= LengthOf(side);
    }
    points.push_back(corners_[side]);
    points.push_back(PointAt({side, rest / LengthOf(side)}));
}

float BorderTurn(const InputManager::InputEventArgs& move, float limit) {
    float degrees = 0;
    if (move.MultiTouch) {
        degrees =
            SignedAngle(move.OldPosition2 - move.OldPosition, move.CurrentPosition2 - move.CurrentPosition);
    } else {
        const Vec2 middle = glm::floor(Screen::Size() / 2.0f);
        const Vec2 finger = Vec2(move.CurrentPosition) - middle;
        // At 400 pixels out, a turn of 10 degrees counts as 20.
        degrees = SignedAngle(Vec2(move.OldPosition) - middle, finger) * Length(finger) / kNeutralRadius;
    }
    return Clamp(degrees * kRadiansPerDegree, -limit, limit);
}

}  // namespace game
