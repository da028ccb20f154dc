#include "engine/physics/simulation.h"

#include "engine/time/time.h"

namespace engine::physics {
namespace {

// Only a body rattling in a crack needs more; it loses the rest of its step.
constexpr int kMostLegs = 64;
constexpr int kMostReflections = 8;
// Solids this much further off than the skin are touched but not yet struck. Were they to turn the body,
// the seams of a flat wall would.
constexpr double kStruck = kSkin * 1.05;

const Touching* FirstInTheWay(std::span<const Touching> touching, Point velocity) {
    const auto found = std::ranges::find_if(touching, [&](const Touching& t) {
        return t.separation.distance <= kStruck && IsClosing(velocity, t.separation.normal);
    });
    return found == touching.end() ? nullptr : &*found;
}

// The velocity that leaves all these solids behind, at the same speed.
Point Bounce(const Body& body, std::span<const Touching> touching) {
    Point velocity = body.Velocity();
    Point normal;
    for (int i = 0; i < kMostReflections; ++i) {
        const Touching* struck = FirstInTheWay(touching, velocity);
        if (!struck) return velocity;
        normal = Constrained(body, struck->separation.normal);
        velocity = glm::reflect(velocity, normal);
    }
    // Pinched between facing solids: the only way out is along them.
    const Point along = Point(Flat(Normalized(Vec2(-normal.y, normal.x)))) * glm::length(velocity);
    const Point onward = glm::dot(along, velocity) < 0 ? -along : along;
    return FirstInTheWay(touching, onward) ? -onward : onward;
}

}  // namespace

void Simulation::Step(float seconds) {
    bodies.ForEach([&](Body& body) {
        if (!body.kinematic_) {
            Fly(body, seconds);
        } else if (body.sensing) {
            Sense(body);
        }
    });
    joints.ForEach([](FixedJoint& joint) { joint.Follow(); });
    meetings_.EndStep();
    Shared<ColliderIndex>().EndStep();
    ++clock_;
}

namespace {

// Where a body that flew undisturbed through its last step, from `begun` to `begun` + 1, was at `when`.
Vec3 AlongLastStep(const Body& body, Vec3 landing, Vec3 stride, double begun, double when) {
    Body::Bend from{landing - stride, begun};
    const auto between = [&](const Body::Bend& to) {
        const double share = to.when > from.when ? (when - from.when) / (to.when - from.when) : 1;
        return glm::mix(from.position, to.position, static_cast<float>(share));
    };
    for (const Body::Bend& bend : body.Bends()) {
        if (bend.when <= begun) continue;
        if (bend.when >= when) return between(bend);
        from = bend;
    }
    return between({landing, begun + 1});
}

}  // namespace

void Simulation::Glide() {
    const float lag = 1 - Clamp01(static_cast<float>(Shared<Timeline>().owed / Time::Step()));
    bodies.ForEach([&](Body& body) {
        const Vec3 position = body.Self().Position();
        const bool undisturbed = body.landing_ == position;
        body.drawnWhen_ = undisturbed ? clock_ - lag : clock_;
        body.Self().SetDrawOffset(
            undisturbed ? AlongLastStep(body, position, body.stride_, clock_ - 1, body.drawnWhen_) - position
                        : kZero);
    });
    joints.ForEach([](FixedJoint& joint) {
        if (!joint.connected_ || joint.Self().IsWithin(joint.connected_->Self())) return;
        joint.Self().SetDrawOffset(joint.connected_->Self().DrawOffset());
    });
}

void Simulation::Fly(Body& body, float seconds) {
    const Vec3 acceleration =
        std::exchange(body.force_, kZero) / body.mass + (body.useGravity ? gravity : kZero);
    body.SetVelocity(body.velocity_ + acceleration * seconds);

    Object& object = body.Self();
    const Vec3 start = object.Position();
    surroundings_.GiveWay(body, std::exchange(body.landing_, std::nullopt) == start);
    if (!Meet(body, false)) return;

    double left = seconds;
    for (int leg = 0; leg < kMostLegs; ++leg) {
        const Point motion = Point(body.velocity_) * left;
        const auto stop = FirstStop(body, motion);
        object.Move(motion * stop.value_or(1));
        if (!stop) break;
        left *= 1 - *stop;
        surroundings_.Feel(body);
        const Vec3 heading = body.velocity_;
        if (!Meet(body, glm::length(motion) * *stop > kTouch)) return;
        if (body.velocity_ != heading) body.AddBend(object.Position(), clock_ + 1 - left / seconds);
    }
    body.landing_ = object.Position();
    body.stride_ = object.Position() - start;
}

// The fraction of the motion at which the body strikes a solid or enters a trigger.
std::optional<double> Simulation::FirstStop(const Body& body, Point motion) const {
    Shared<ColliderIndex>().Refresh();
    std::optional<double> stop;
    for (Collider* own : body.Colliders()) {
        const Placement& placed = own->Placed();
        const Point middle = (placed.bounds.low + placed.bounds.high) / 2.0;
        const Point half = placed.bounds.high - middle + kTouch;
        ForEachCandidate(*own, placed.bounds.Swept(motion), [&](Collider& other) {
            const double limit = stop.value_or(1);
            const Extent& target = other.Placed().bounds;
            if (!Extent{target.low - half, target.high + half}.Crosses(middle, motion * limit)) return;
            if (!AreSolid(*own, other) && meetings_.IsInside({*own, other})) return;
            const auto impact = Sweep(placed.volume, motion * limit, other.Placed().volume, kSkin);
            if (impact) stop = limit * impact->fraction;
        });
    }
    return stop;
}

// Bounces the body off its surroundings and reports them. False if the game has taken the body in hand.
bool Simulation::Meet(Body& body, bool afresh) {
    const Vec3 place = body.Self().Position();
    const auto isLeftAlone = [&] {
        return body.IsRunning() && !body.kinematic_ && body.Self().Position() == place;
    };
    body.SetVelocity(Bounce(body, surroundings_.Present()));
    for (const Touching& met : surroundings_.Met()) meetings_.NoteContact(met.pair, met.separation, afresh);
    if (!isLeftAlone()) return false;

    Shared<ColliderIndex>().Refresh();
    meetings_.NoteEntries(body.Colliders());
    return isLeftAlone();
}

// Reports the solids along the straight way that the body was carried, in the order it met them.
void Simulation::Sense(Body& body) {
    ColliderIndex& index = Shared<ColliderIndex>();
    index.Refresh();
    sensed_.clear();
    for (Collider* own : body.Colliders()) {
        const Placement& placed = own->Placed();
        const Point motion = index.HasMoved(*own) ? placed.volume.centre - placed.before.centre : Point(0);
        const Volume from = placed.volume.Moved(-motion);
        ForEachCandidate(*own, placed.bounds.Swept(-motion), [&](Collider& other) {
            if (!AreSolid(*own, other)) return;
            const Separation atFirst = Separate(from, other.Placed().volume);
            const auto impact = atFirst.distance <= kTouch
                                    ? Impact{0, atFirst}
                                    : Sweep(from, motion, other.Placed().volume, kSkin);
            if (!impact) return;
            const auto fraction = [](const Encounter& e) { return e.impact.fraction; };
            sensed_.insert(std::ranges::upper_bound(sensed_, impact->fraction, {}, fraction),
                           {{*own, other}, *impact});
        });
    }
    for (const auto& [pair, impact] : sensed_) meetings_.NoteContact(pair, impact.separation, false);
}

}  // namespace engine::physics
