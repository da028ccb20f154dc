// The playing field as a player sees it: flattened onto the screen, since the avatar meets things at any
// depth.
#pragma once

#include <map>
#include <vector>

#include "drive/bot/puzzles.h"
#include "hand/sight.h"

namespace drive {

inline constexpr float kAvatarRadius = 0.08f;

// A collider's outline, taken as a segment with a thickness.
struct Obstacle {
    const Object* object;
    Vec3 from;
    Vec3 to;
    float radius;
    bool solid;
    // Whether a swipe turns it.
    bool turns;
    const Switch* changedBy = nullptr;
    // Where a portal or a gate lets out.
    const Object* exit = nullptr;
};

bool Kills(const Obstacle& obstacle);

class FieldView {
public:
    struct Meeting {
        const Obstacle* obstacle;
        float distance;
    };

    // Everything that the avatar could meet now. `dial` is the object that swipes turn, if any.
    explicit FieldView(const Object* dial);

    // What an avatar flying from one point to another would meet, nearest first, after a turn of the dial.
    std::vector<Meeting> Along(Vec2 from, Vec2 to, Quat turn = kNoRotation,
                               float radius = kAvatarRadius) const;

    // The same for a shot, which flies on from the far side of a portal or a gate.
    std::vector<Meeting> AlongShot(Vec2 from, Vec2 to, Quat turn) const;

    // Gives each of these a wider outline, by as much as it is paired with.
    void Widen(const std::map<const Object*, float>& berths);

    // These lie on the border of the screen, and Along leaves them out.
    const std::vector<Obstacle>& Walls() const { return walls_; }
    const std::vector<Obstacle>& BorderLasers() const { return borderLasers_; }
    bool BorderLasersSlide() const { return borderLasersSlide_; }

private:
    void AddAppearingWalls(const Object* dial);
    void AddPassages(const Object* dial);

    std::vector<Obstacle> obstacles_, walls_, borderLasers_;
    Vec3 pivot_ = kZero;
    bool borderLasersSlide_ = false;
};

}  // namespace drive
