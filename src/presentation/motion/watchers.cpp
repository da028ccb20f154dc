// Objects that face the avatar, the camera or each other.

#include "presentation/motion/glance.h"

namespace game {
namespace {

// An eye that follows the avatar during an attempt, looks idly about between them, and rests after the win.
class EyeRotation final : public Component {
    static constexpr float kDegreesPerUnit = 10;
    static constexpr float kIdleReach = 45;
    static constexpr float kSpeed = 5;
    static constexpr float kIdleRest = 1;  // the least; rests last up to twice as long
    static constexpr float kRest = 0.1f;

    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { win = true; });
        Restart(IEEyeRotate, LookAround());
    }
    void OnDisable() override { Stop(IEEyeRotate); }

    static const Object* FlyingAvatar() {
        const GameManager* hub = GameManager::Instance;
        return hub && hub->GameState == GameManager::GameStates::Run ? AvatarToWatch() : nullptr;
    }

    static Vec3 NextAngles() {
        const Object* avatar = FlyingAvatar();
        if (!avatar)
            return {Random::Range(-kIdleReach, kIdleReach), Random::Range(-kIdleReach, kIdleReach), 0};
        return Vec3(avatar->Position().y, -avatar->Position().x, 0) * kDegreesPerUnit;
    }

    Routine LookAround() {
        while (!win) {
            while (!GameManager::Instance) co_await NextFrame();
            co_await GlanceAt(Self(), FromEuler(NextAngles()), kSpeed);
            if (!FlyingAvatar()) co_await Seconds(Random::Range(kIdleRest, 2 * kIdleRest));
            co_await Seconds(Random::Range(kRest, 2 * kRest));
        }
    }

    bool win = false;
    RoutineHandle IEEyeRotate;
};

// Turns about z to point at the avatar, all the time or in steps. Which way it turns goes by the avatar's
// side of the screen, so it is meant to stand on the middle line.
class FollowToGlitch final : public Component {
public:
    Vec3 UpVector = kUp;
    float Speed = 5;
    bool Steps = false;
    float Delay = 1;

    static void Describe(Schema<FollowToGlitch>& s) {
        s.Field("UpVector", &FollowToGlitch::UpVector);
        s.Field("Speed", &FollowToGlitch::Speed);
        s.Field("Steps", &FollowToGlitch::Steps);
        s.Field("Delay", &FollowToGlitch::Delay);
    }

private:
    void OnEnable() override { Restart(IEnumeratorEyeRotate, Steps ? FollowInSteps() : Follow()); }
    void OnDisable() override { Stop(IEnumeratorEyeRotate); }

    Quat AimAt(const Object& avatar) const {
        return AboutZ(-Sign(avatar.Position().x) * Angle(UpVector, avatar.Position() - Self().Position()));
    }

    Routine Follow() {
        for (;;) {
            co_await FrameEnd();
            if (const Object* avatar = AvatarToWatch())
                Self().SetRotation(Lerp(Self().Rotation(), AimAt(*avatar), Time::Delta() * Speed));
        }
    }

    Routine FollowInSteps() {
        for (;;) {
            if (const Object* avatar = AvatarToWatch()) co_await GlanceAt(Self(), AimAt(*avatar), Speed);
            co_await Seconds(Delay);
        }
    }

    RoutineHandle IEnumeratorEyeRotate;
};

class LookAtAncore final : public Component {
public:
    Ref<Object> LookAt;

    static void Describe(Schema<LookAtAncore>& s) {
        s.Field("LookAt", &LookAtAncore::LookAt).Required();
        s.Shorthand("LookAt");
    }

private:
    void OnFrame() override {
        if (LookAt) Self().LookAt(LookAt->Position());
    }
};

// Every camera is orthographic, so facing it takes just one fixed rotation.
class Billboard : public Component {
public:
    Quat Q = kNoRotation;

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("Q", &Billboard::Q);
    }
};

class LookAtCamera final : public Billboard {
    void OnLateFrame() override { Self().SetRotation(Q); }
};

// Faces the camera once, and then goes with its parent.
class Capsule final : public Billboard {
    void OnFirstFrame() override { Self().SetRotation(Q); }
};

// Faces the camera, but keeps its parent's turn about z.
class LookAtCameraWithoutZ final : public Component {
    void OnLateFrame() override {
        if (const Object* parent = Self().Parent()) Self().SetRotation(AboutZ(Twist(*parent)));
    }
};

const Registered<EyeRotation, FollowToGlitch, LookAtAncore, LookAtCamera, Capsule, LookAtCameraWithoutZ>
    types;

}  // namespace
}  // namespace game
