// Effects around the core.

#include "core/game_manager.h"

namespace game {
namespace {

// Drawn into the core at the win, growing as it goes.
class ElectricTrailCenter final : public Component {
public:
    Ref<Object> Core;

    static void Describe(Schema<ElectricTrailCenter>& s) {
        s.Field("Core", &ElectricTrailCenter::Core).Required();
        s.Shorthand("Core");
    }

private:
    static constexpr Vec3 kFinalScale{2, 2, 2};

    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] {
            if (Core) Start(FlyIn());
        });
    }

    // The parent is set first because the local position and scale below are measured from it, so
    // zero is the core's centre. A frame closes a share of the remaining gap equal to its own
    // length: 0.02 s takes 2%, and after a second a little over a third of the gap is left. The
    // loop has no end of its own.
    Routine FlyIn() {
        Self().SetParent(Core);
        for (;;) {
            Self().SetLocalPosition(Lerp(Self().LocalPosition(), kZero, Time::Delta()));
            Self().SetLocalScale(Lerp(Self().LocalScale(), kFinalScale, Time::Delta()));
            co_await FrameEnd();
        }
    }
};

// A short burst at every contact.
class ActivateParticlesCoreProtected final : public Component {
public:
    Ref<Particles> particleSystem;

    static void Describe(Schema<ActivateParticlesCoreProtected>& s) {
        s.Field("particleSystem", &ActivateParticlesCoreProtected::particleSystem).Required();
        s.Shorthand("particleSystem");
    }

private:
    static constexpr float kBurstSeconds = 0.5f;

    // A contact during a burst starts the half second over: after contacts at 0 and 0.3 s the
    // particles stop at 0.8 s, not at 0.5 s.
    void OnContact(const Contact&) override { Restart(IEBurst, Burst()); }

    Routine Burst() {
        if (particleSystem) particleSystem->Play();
        co_await Seconds(kBurstSeconds);
        // Asked again because the particles may have been destroyed during the wait.
        if (particleSystem) particleSystem->Stop();
    }

    RoutineHandle IEBurst;
};

// Flies along its own z for ever; give it a SelfDestroy.
class CoreLevelLaserCircle final : public Component {
public:
    float speed = 10;

    static void Describe(Schema<CoreLevelLaserCircle>& s) {
        s.Field("speed", &CoreLevelLaserCircle::speed);
        s.Shorthand("speed");
    }

private:
    void OnFrame() override {
        Self().SetLocalPosition(Self().LocalPosition() + Self().Forward() * Time::Delta() * speed);
    }
};

// Sends off a copy of a ring in the direction it faces.
class CoreLevelLaserCircleEmitter final : public Component {
public:
    Ref<Object> coreLevelLaserCircle;

    static void Describe(Schema<CoreLevelLaserCircleEmitter>& s) {
        s.Field("coreLevelLaserCircle", &CoreLevelLaserCircleEmitter::coreLevelLaserCircle).Required();
        s.Shorthand("coreLevelLaserCircle");
        s.Hook("Emit", &CoreLevelLaserCircleEmitter::Emit);
    }

    void Emit() {
        if (!coreLevelLaserCircle) return;
        Object& ring = coreLevelLaserCircle->Copy(&Self());
        // Cleared while the ring is still the emitter's child, so that no rotation means the
        // emitter's own facing. Once the parent is dropped, it would mean the world's axes
        // instead.
        ring.SetLocalRotation(kNoRotation);
        ring.SetParent(nullptr);
    }
};

const Registered<ElectricTrailCenter, ActivateParticlesCoreProtected, CoreLevelLaserCircle,
                 CoreLevelLaserCircleEmitter>
    types;

}  // namespace
}  // namespace game
