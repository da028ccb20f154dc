// Objects that move because something else does.

#include "core/easing.h"
#include "presentation/if_present.h"
#include "presentation/motion/return_to_local_center.h"

namespace game {
namespace {

// Homes in on a target at a steady speed. Its animator is held for the first part of the flight.
class FlyToGlitch final : public Component {
public:
    Ref<Object> Target;
    float Speed = 10;
    int Enercial = 10;  // the weight of the old heading against the way to the target
    Ref<Animator> animator;
    float holdSeconds = 2;

    static void Describe(Schema<FlyToGlitch>& s) {
        s.Field("Target", &FlyToGlitch::Target).Required();
        s.Field("Speed", &FlyToGlitch::Speed);
        s.Field("Enercial", &FlyToGlitch::Enercial);
        s.Field("animator", &FlyToGlitch::animator);
        s.Field("_Time", &FlyToGlitch::holdSeconds);
    }

private:
    void OnEnable() override {
        // Points straight at the target at once, so the weighted turning in OnFrame has a heading
        // to start from.
        heading = Normalized(WayToTarget());
        Start(HoldAnimator());
    }

    void OnFrame() override {
        // The old heading has length 1 and the way to the target its full length, so the pull
        // grows with distance: with a weight of 10, a target 10 units off counts as much as the
        // old heading, one 1 unit off a tenth as much. Normalizing keeps the pace at Speed.
        heading = Normalized(heading * static_cast<float>(Enercial) + WayToTarget());
        Self().Move(heading * Time::Delta() * Speed);
    }

    // Without a target the way is zero, so a positive weight keeps the old heading and it flies
    // straight on.
    Vec3 WayToTarget() const { return Target ? Target->Position() - Self().Position() : kZero; }

    Routine HoldAnimator() {
        EnableIfPresent(animator, false);
        co_await Seconds(holdSeconds);
        EnableIfPresent(animator);
    }

    Vec3 heading = kZero;
};

// Sets its local position to a multiple of another's, so any place of its own is overwritten: with
// a factor of 0.5 and TR at (4, 2, 0) it stands at (2, 1, 0).
class MoweDependent final : public Component {
public:
    Ref<Object> TR;
    float MoweKoef = 1;

    static void Describe(Schema<MoweDependent>& s) {
        s.Field("TR", &MoweDependent::TR).Required();
        s.Field("MoweKoef", &MoweDependent::MoweKoef);
        s.Shorthand("TR");
    }

private:
    void OnFrame() override {
        if (TR) Self().SetLocalPosition(MoweKoef * TR->LocalPosition());
    }
};

// Takes up its place only when everything else has seen where it started.
class SetAfterStartPosition final : public Component {
public:
    Vec3 Position = kZero;
    Quat Rotation = kNoRotation;

    static void Describe(Schema<SetAfterStartPosition>& s) {
        s.Field("Position", &SetAfterStartPosition::Position);
        s.Field("Rotation", &SetAfterStartPosition::Rotation);
    }

private:
    void OnFirstFrame() override { Start(TakePlace()); }

    Routine TakePlace() {
        co_await FrameEnd();
        Self().SetLocalPosition(Position);
        Self().SetLocalRotation(Rotation);
    }
};

// Its collider, particles and extra objects are on only while it moves.
class SwitchMoweCollider final : public Component {
public:
    Ref<Collider> collider;
    Ref<Particles> particleSystem;
    std::vector<Ref<Object>> AdditionalObjectsToHide;

    static void Describe(Schema<SwitchMoweCollider>& s) {
        s.Field("collider", &SwitchMoweCollider::collider).Required();
        s.Field("particleSystem", &SwitchMoweCollider::particleSystem);
        s.Field("AdditionalObjectsToHide", &SwitchMoweCollider::AdditionalObjectsToHide);
    }

private:
    void OnStep() override {
        // The stored pose changes only when movement is seen, so slow drift adds up against it
        // until Near no longer holds. Rotation is compared exactly.
        const bool moved = !Near(Self().Position(), Position) || Self().Rotation() != Rotation;
        if (moved) {
            Position = Self().Position();
            Rotation = Self().Rotation();
        }
        // The collider's own state remembers what was last switched, so the emitter and objects
        // are touched only on a change. Without a collider nothing is switched at all.
        if (!collider || collider->IsEnabled() == moved) return;
        collider->SetEnabled(moved);
        if (particleSystem) moved ? particleSystem->Play() : particleSystem->Stop();
        ShowAll(AdditionalObjectsToHide, moved);
    }

    // Not read from the object beforehand, so one that stands away from the origin counts as
    // moving in its first step.
    Vec3 Position = kZero;
    Quat Rotation = kNoRotation;
};

class SetParentToConnectedBodiHingJoint final : public Component {
public:
    static void Describe(Schema<SetParentToConnectedBodiHingJoint>& s) { s.Needs<FixedJoint>(); }

private:
    void OnFirstFrame() override {
        // The joint is tied once to the parent's body; without a parent it keeps the connection it
        // was set up with.
        if (const Object* parent = Self().Parent()) Own<FixedJoint>().Connect(parent->Get<Body>());
    }
};

const Registered<FlyToGlitch, MoweDependent, SetAfterStartPosition, SwitchMoweCollider,
                 SetParentToConnectedBodiHingJoint, PublicReturnToLocalCenter>
    types;

}  // namespace

void PublicReturnToLocalCenter::Describe(Schema<PublicReturnToLocalCenter>& s) {
    s.Field("Speed", &PublicReturnToLocalCenter::Speed);
    s.Hook("ReturnToLocalCenter", &PublicReturnToLocalCenter::ReturnToLocalCenter);
}

void PublicReturnToLocalCenter::ReturnToLocalCenter() {
    constexpr float kTolerance = 0.001f;
    // Restart uses the one handle, so a new request replaces a running return instead of two
    // easing the same position.
    Restart(IEReturnToCenter, Ease(Ref(Self()), &Object::LocalPosition, &Object::SetLocalPosition, kZero,
                                   Speed, Ends::Snap(kTolerance)));
}

}  // namespace game
