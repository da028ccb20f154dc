/*
 * Takes a snapshot of what the avatar can run into and answers what a straight line through it
 * would meet. The constructor reduces each collider to a segment with a radius and sorts it into
 * walls, border lasers or obstacles; walls yet to appear and passages are added last. Along and
 * AlongShot try a turn of the dial without touching the scene, by turning the outlines about the
 * pivot. Meetings point into the view's own obstacles, so they must not outlive it, and a view
 * shows the scene as it was when made.
 */
#include "drive/bot/field.h"

#include "core/game.h"
#include "engine/data/address.h"
#include "engine/data/field_path.h"
#include "form/modules/phantoms.h"
#include "form/modules/trick_modules.h"

namespace drive {
namespace {

// A box shows more than its width when it is turned.
constexpr float kCornerAllowance = 1.3f;
// The least turn that clears something lethal would graze it.
constexpr float kBerth = 0.06f;

Vec3 WorldSize(const Collider& collider) {
    const Vec3 scale = glm::abs(collider.Self().WorldScale());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->Size() * scale;
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const int axis = static_cast<int>(capsule->GetAxis());
        Vec3 size(2 * capsule->Radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
        // A capsule is never shorter than it is thick. Radius 0.5, height 2, scale (1, 3, 2) and
        // axis 1 give (2, 6, 2).
        size[axis] = std::max(size[axis], capsule->Height() * scale[axis]);
        return size;
    }
    // Outline multiplies by the allowance, which a ball does not need, so it is divided out here:
    // a ball 1 across ends up with radius 0.5.
    if (dynamic_cast<const SphereCollider*>(&collider))
        return collider.WorldBounds().Size() / kCornerAllowance;
    return scale;
}

Obstacle Outline(const Collider& collider, const Object* dial) {
    const Object& object = collider.Self();
    const Vec3 size = WorldSize(collider);
    // Depth does not show, so each axis counts by its length on the screen.
    std::array<Vec3, 3> axes = {object.Right() * size.x, object.Up() * size.y, object.Forward() * size.z};
    std::ranges::sort(axes, std::greater(), [](Vec3 axis) { return Length(Vec2(axis)); });
    const float thickness = Length(Vec2(axes[1]));
    // The rounded ends add to the length, so the segment is shortened by the thickness. A box of 4
    // by 1 facing the screen reaches 1.5 to each side of its centre, with radius 0.65.
    const Vec3 reach = Normalized(axes[0]) * std::max(Length(axes[0]) - thickness, 0.0f) / 2.0f;
    const Vec3 centre = object.ToWorld(collider.Centre());
    return {&object,
            centre - reach,
            centre + reach,
            thickness / 2 * kCornerAllowance,
            !collider.IsTrigger(),
            dial && object.IsWithin(*dial)};
}

Obstacle Spot(const Object& object, float radius, const Object* dial) {
    return {&object, object.Position(), object.Position(), radius, false, dial && object.IsWithin(*dial)};
}

// With the flight along +x from the origin: how far it gets before it is within `width` of the segment.
std::optional<float> FirstTouch(Vec2 a, Vec2 b, float width, float range) {
    // With a as the lower end, the segment misses the band of half-height `width` if a is above it
    // or b below it.
    if (a.y > b.y) std::swap(a, b);
    if (a.y > width || b.y < -width) return std::nullopt;
    const float enters = Lerp(a.x, b.x, InverseLerp(a.y, b.y, -width));
    const float leaves = a.y == b.y ? b.x : Lerp(a.x, b.x, InverseLerp(a.y, b.y, width));
    const float aside = std::max({a.y, -b.y, 0.0f});
    // The touch comes before the segment's own x by the half-chord at its nearest height. For a
    // point at (5, 0.3) and width 0.5 that is 0.4, so the distance is 4.6. A segment that sticks
    // out of the band gets no such allowance.
    const float early = a.y < -width || b.y > width ? 0 : std::sqrt(width * width - aside * aside);
    const float distance = std::min(enters, leaves) - early;
    // What lies wholly behind the start does not count, even if its radius still covers the start,
    // so an avatar can leave what it touches.
    if (std::max(enters, leaves) < 0 || distance > range) return std::nullopt;
    return std::max(distance, 0.0f);
}

// Unless the level fixes them, the border lasers slide with the swipe. Their type is the game's own affair,
// so the flag is read by name, as a script reads it.
bool SlidesWithSwipe(const Object& rim) {
    const Address address = Address::Parse("LaserEdge.DontMowe", {});
    const Entity* edge = address.Within(const_cast<Object&>(rim));
    bool fixed = false;
    if (edge) {
        // The cast to void gives the start of the whole object, whatever base the Entity pointer
        // refers to, and the field is read from there. Without such a component the flag stays
        // false and the lasers count as sliding.
        FieldPath(*address.description, address.member, {})
            .Read(dynamic_cast<const void*>(edge),
                  [&](void* value) { fixed = *static_cast<const bool*>(value); });
    }
    return !fixed;
}

}  // namespace

// A laser-field module flares too soon after a touch for the avatar to get clear.
bool Kills(const Obstacle& obstacle) {
    const Object& object = *obstacle.object;
    return object.Layer() == game::Layers::kLethal || object.HasTag("BlackHoleModule") ||
           object.HasTag("LaserFieldModule");
}

FieldView::FieldView(const Object* dial) : pivot_(dial ? dial->Position() : kZero) {
    const Object* rim = Object::Top().Find("BorderLasers");
    borderLasersSlide_ = rim && SlidesWithSwipe(*rim);
    const Switchboard switches;
    for (const Collider* collider : Object::FindComponents<Collider>()) {
        const int layer = collider->Self().Layer();
        const bool matters =
            layer >= game::Layers::kEdges && Physics::LayersMeet(game::Layers::kAvatar, layer);
        if (!matters || !collider->IsRunning()) continue;
        Obstacle obstacle = Outline(*collider, dial);
        // Only deadly things that turn with the dial get the berth, since a turn is what would
        // bring them just out of the way.
        if (Kills(obstacle) && obstacle.turns) obstacle.radius += kBerth;
        obstacle.changedBy = switches.Changing(collider->Self());
        if (layer == game::Layers::kEdges) {
            walls_.push_back(obstacle);
        } else if (!rim || !collider->Self().IsWithin(*rim)) {
            // Under the rim only what is tagged as a screen laser is kept; its other colliders are
            // left out.
            obstacles_.push_back(obstacle);
        } else if (collider->Self().HasTag("ScreenLaser")) {
            borderLasers_.push_back(obstacle);
        }
    }
    AddAppearingWalls(dial);
    // Passages look for portals among the obstacles, so they come after these are gathered.
    AddPassages(dial);
}

// Their outlines show where they will stand.
void FieldView::AddAppearingWalls(const Object* dial) {
    for (const auto* phantom : Object::FindComponents<game::AppearingModule>()) {
        const auto* wall = phantom->Module->GetInChildren<Collider>(true);
        // A wall that already stands was gathered with the other colliders, and one switched off
        // by itself is not about to appear.
        if (!wall || wall->IsRunning() || !wall->Self().IsOwnActive()) continue;
        const Object& place = phantom->Self();
        obstacles_.push_back(Spot(wall->Self(), place.WorldScale().x / 2 * kCornerAllowance, dial));
        obstacles_.back().solid = true;
    }
}

// They count as points, so that only a shot well into one relies on it.
void FieldView::AddPassages(const Object* dial) {
    const auto add = [&](const Object& mouth, const Object* exit) {
        obstacles_.push_back(Spot(mouth, 0, dial));
        obstacles_.back().exit = exit;
    };
    // Portals are collected first, since adding a mouth to the obstacles while walking them would
    // invalidate the loop.
    std::vector<const Object*> portals;
    for (const Obstacle& obstacle : obstacles_) {
        if (obstacle.object->HasTag("PortalModule")) portals.push_back(obstacle.object);
    }
    // Only a pair tells where each portal leads. With any other number they remain plain outlines
    // without an exit.
    if (portals.size() == 2) {
        add(*portals[0], portals[1]);
        add(*portals[1], portals[0]);
    }
    for (const auto* gate : Object::FindComponents<game::AimsPortalIn>())
        add(gate->Self(), gate->OutTransform);
}

// Widths add up: a second call with the same berths widens the same obstacles again.
void FieldView::Widen(const std::map<const Object*, float>& berths) {
    if (berths.empty()) return;
    for (Obstacle& obstacle : obstacles_) {
        if (const auto berth = berths.find(obstacle.object); berth != berths.end())
            obstacle.radius += berth->second;
    }
}

std::vector<FieldView::Meeting> FieldView::AlongShot(Vec2 from, Vec2 to, Quat turn) const {
    std::vector<Meeting> meetings = Along(from, to, turn);
    const auto entered =
        std::ranges::find_if(meetings, [](const Meeting& met) { return met.obstacle->exit; });
    if (entered == meetings.end()) return meetings;

    // A copy, since the erasing and adding below would invalidate the iterator. The passage itself
    // stays in the list, so that CostOfDigging can see that the line went through one.
    const Meeting passage = *entered;
    meetings.erase(entered + 1, meetings.end());
    const Vec3 place = passage.obstacle->exit->Position();
    // The exit is taken to turn with the dial if the mouth does.
    const Vec2 exit = passage.obstacle->turns ? pivot_ + turn * (place - pivot_) : place;
    // The line goes on in the same direction for its full length, with distances counted from the
    // first start: a passage at 2 and a module 1.5 past the exit give 3.5. This second stretch
    // uses Along, so a further passage is listed but not followed.
    for (const Meeting& beyond : Along(exit, exit + to - from, turn))
        meetings.push_back({beyond.obstacle, passage.distance + beyond.distance});
    return meetings;
}

std::vector<FieldView::Meeting> FieldView::Along(Vec2 from, Vec2 to, Quat turn, float radius) const {
    const Vec2 ahead = Normalized(to - from);
    const glm::mat3 turning = glm::mat3_cast(turn);
    std::vector<Meeting> meetings;
    for (const Obstacle& obstacle : obstacles_) {
        const auto seen = [&](Vec3 point) {
            const Vec2 offset = Vec2(obstacle.turns ? pivot_ + turning * (point - pivot_) : point) - from;
            // The flight becomes the x axis, as FirstTouch expects, with y positive to its left.
            // Flying up from (1, 1), a point at (0, 4) is seen at (3, 1).
            return Vec2(Dot(offset, ahead), ahead.x * offset.y - ahead.y * offset.x);
        };
        // The mover's radius is added to the obstacle's, so that the mover can be treated as a
        // point.
        const auto distance =
            FirstTouch(seen(obstacle.from), seen(obstacle.to), obstacle.radius + radius, Distance(from, to));
        if (distance) meetings.push_back({&obstacle, *distance});
    }
    // Callers rely on the nearest coming first. Equal distances keep the order in which the
    // obstacles were added.
    std::ranges::stable_sort(meetings, {}, &Meeting::distance);
    return meetings;
}

}  // namespace drive
