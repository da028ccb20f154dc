// Decorations that turn.

#include "core/easing.h"
#include "presentation/motion/glance.h"

namespace game {
namespace {

// Turns steadily: about a point of the world, about another object, or else in place.
class AnimatedRotationObjekt final : public Component {
public:
    Vec3 Vector = kZero;  // the axis
    float Angle = 0;      // degrees a second
    bool GlobalRotate = false;
    Vec3 ZVec = kZero;
    bool AnchorGlobalRotate = false;
    Ref<Object> Anchor;
    // Turns only during an attempt, and goes back to its start after a loss. The hooks then do nothing.
    bool stopAfderDeath = false;
    bool rotate = true;

    static void Describe(Schema<AnimatedRotationObjekt>& s) {
        using T = AnimatedRotationObjekt;
        s.Field("Vector", &T::Vector);
        s.Field("Angle", &T::Angle);
        s.Field("GlobalRotate", &T::GlobalRotate);
        s.Field("ZVec", &T::ZVec);
        s.Field("AnchorGlobalRotate", &T::AnchorGlobalRotate);
        s.Field("Anchor", &T::Anchor);
        s.Field("stopAfderDeath", &T::stopAfderDeath);
        s.Field("rotate", &T::rotate);
        s.Hook("Stop", &T::Halt);
        s.Hook("Rotate", &T::Rotate);
    }

    void Halt() {
        if (!stopAfderDeath) rotate = false;
    }

    void Rotate() {
        if (stopAfderDeath) return;
        rotate = true;
        Start(SpinUp());
    }

private:
    static constexpr float kReturnSpeed = 5;
    // Each step waits for the frame's end, and the last one lands on the start.
    static constexpr Ends kReturnEnds = Ends::Snap(0.2f).FromFrameEnd().AfterStep();
    static constexpr float kSpinUpShare = 0.25f;
    static constexpr float kSpinUpTolerance = 1;

    void OnEnable() override {
        Listen(GameManager::LoseEvent, &AnimatedRotationObjekt::OnLose);
        Listen(GameManager::RunEvent, &AnimatedRotationObjekt::OnRun);
    }

    void OnFirstFrame() override {
        trueAngle = Angle;
        StartRotation = Self().LocalRotation();
        rotate = !stopAfderDeath;
    }

    void OnFrame() override {
        if (!rotate) return;
        const Quat turn = AngleAxis(Angle * Time::Delta(), Vector);
        if (GlobalRotate)
            Self().RotateAround(ZVec, turn);
        else if (!AnchorGlobalRotate)
            Self().Rotate(turn);
        else if (Anchor)
            Self().RotateAround(Anchor->Position(), turn);
    }

    void OnLose() {
        Lose = true;
        if (!stopAfderDeath) return;
        rotate = false;
        Restart(IEnumeratorReturnToStart, Ease(Ref(Self()), &Object::LocalRotation, &Object::SetLocalRotation,
                                               StartRotation, kReturnSpeed, kReturnEnds));
    }

    void OnRun() {
        if (!stopAfderDeath || !std::exchange(Lose, false)) return;
        if (IEnumeratorReturnToStart.IsHeld()) Self().SetLocalRotation(StartRotation);
        Stop(IEnumeratorReturnToStart);
        rotate = true;
    }

    Routine SpinUp() {
        for (Angle = 0; Gap(Angle, trueAngle) > kSpinUpTolerance;) {
            Angle = Lerp(Angle, trueAngle, kSpinUpShare);
            co_await FrameEnd();
        }
    }

    float trueAngle = 0;
    Quat StartRotation = kNoRotation;
    bool Lose = true;  // waiting for a launch
    RoutineHandle IEnumeratorReturnToStart;
};

// Wanders from one random rotation to the next.
class RandomTotation final : public Component {
public:
    Vec3 FirstVector = kZero, SecondVector = kZero;  // the bounds of the angles
    float Speed = 1;

    static void Describe(Schema<RandomTotation>& s) {
        s.Field("FirstVector", &RandomTotation::FirstVector);
        s.Field("SecondVector", &RandomTotation::SecondVector);
        s.Field("Speed", &RandomTotation::Speed);
    }

private:
    // A target that is already reached takes no time, and narrow bounds may offer no other kind.
    static constexpr int kMostTargetsAtOnce = 8;

    void OnFirstFrame() override { Start(Wander()); }

    Routine Wander() {
        for (int atOnce = 0;;) {
            const int64_t frame = Time::Frame();
            co_await GlanceAt(Self(), FromEuler(RandomBetween(FirstVector, SecondVector)), Speed);
            atOnce = Time::Frame() == frame ? atOnce + 1 : 0;
            if (atOnce < kMostTargetsAtOnce) continue;
            atOnce = 0;
            co_await FrameEnd();
        }
    }
};

// Keeps its bearing however its parents turn.
class ConstantGlobalRotation final : public Component {
    void OnFirstFrame() override { StartRotation = Self().Rotation(); }
    void OnStep() override { Self().SetRotation(StartRotation); }

    Quat StartRotation = kNoRotation;
};

// Copies another's rotation, but turns the other way about z.
class MirrorRotation final : public Component {
public:
    Ref<Object> target;

    static void Describe(Schema<MirrorRotation>& s) {
        s.Field("target", &MirrorRotation::target).Required();
        s.Shorthand("target");
    }

private:
    void OnFrame() override {
        if (target) Self().SetEuler(target->Euler() * Vec3(1, 1, -1));
    }
};

// Follows only another's turn about z.
class RotatorZ final : public Component {
public:
    Ref<Object> TargetZ;
    Vec3 Rotation = kZero;  // x and y stay as given; z holds the last turn taken

    static void Describe(Schema<RotatorZ>& s) {
        s.Field("TargetZ", &RotatorZ::TargetZ).Required();
        s.Field("Rotation", &RotatorZ::Rotation);
        s.Shorthand("TargetZ");
    }

private:
    void OnLateFrame() override {
        if (!TargetZ) return;
        Rotation.z = Twist(*TargetZ);
        Self().SetEuler(Rotation);
    }
};

// Shows how the device is held.
class PrintRotation final : public Component {
    void OnFrame() override { Self().SetRotation(Input::Attitude()); }
};

class SetGameObjectRotation final : public Component {
public:
    Ref<Object> GameObjectTransform;
    Quat Rotation = kNoRotation;

    static void Describe(Schema<SetGameObjectRotation>& s) {
        s.Field("GameObjectTransform", &SetGameObjectRotation::GameObjectTransform).Required();
        s.Field("Rotation", &SetGameObjectRotation::Rotation);
        s.Hook("SetRotation", &SetGameObjectRotation::SetRotation);
    }

    void SetRotation() {
        if (GameObjectTransform) GameObjectTransform->SetRotation(Rotation);
    }
};

// Always comes back as it first stood.
class SetStartRotationOnEnable final : public Component {
    void OnEnable() override {
        if (!first) first = Self().LocalRotation();
        Self().SetLocalRotation(*first);
    }

    std::optional<Quat> first;
};

const Registered<AnimatedRotationObjekt, RandomTotation, ConstantGlobalRotation, MirrorRotation, RotatorZ,
                 PrintRotation, SetGameObjectRotation, SetStartRotationOnEnable>
    types;

}  // namespace
}  // namespace game
