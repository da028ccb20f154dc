#pragma once

// The rim of the field as a closed track in the world, which the walls and the border lasers slide along.
// It runs counter-clockwise from the bottom-left corner. A place on it is a side and a fraction of that side,
// or one number: the share of a lap.

#include "avatar/input_manager.h"
#include "core/game.h"

namespace game {

class Border {
public:
    static constexpr int kSides = 4;

    struct Place {
        int side = 0;  // bottom, right, top, left
        float fraction = 0;

        // A fraction beyond either end carries over to the neighbouring side.
        Place Trimmed() const;
    };

    Border() = default;
    // The field that the main camera sees now, as far from it as this point is.
    explicit Border(Vec3 depthPoint);

    float Perimeter() const { return 2 * (size_.x + size_.y); }
    float LengthOf(int side) const { return size_[side % 2]; }
    float ShareAt(Place place) const;
    // Any number of laps either way.
    Place PlaceAt(float share) const;
    Vec3 PointAt(Place place) const;
    // Both ends and the corners between them.
    void Trace(Place from, Place to, std::vector<Vec3>& points) const;
    // The same, from a place and this far round: a whole lap comes back to where it began.
    void Walk(Place from, float distance, std::vector<Vec3>& points) const;

private:
    std::array<Vec3, kSides> corners_{};
    Vec2 size_{1};
};

// How far a move of the fingers turns the border, in radians counter-clockwise. Two fingers turn about each
// other. One turns about the middle of the screen, and counts for more the farther out it is.
float BorderTurn(const InputManager::InputEventArgs& move, float limit);

}  // namespace game
