/*
 * Runs the fixed lasers and two ways to control them in groups: a touched module that sets off up
 * to three, and an animation hook that cuts them all. Each laser relies on LaserGun for its firing
 * cycle and fills in the sounds, the event and the beam through Begin and During. Activate
 * respects the block set by CantActivate, while the other triggers call StartCycle directly.
 * Cutting goes through Abort, which ends the cycle before it removes the beam.
 */
#include "edges/static_laser_mother.h"

#include "form/modules/trick_modules.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// Lets an animation cut every static laser at once.
class OffLasersEvent final : public Component {
public:
    // Static, so one animation reaches each laser that is enabled and listening.
    static inline Event<> OffLasersEventEvent;

    static void Describe(Schema<OffLasersEvent>& s) { s.Hook("OffLasers", OffLasersEventEvent); }
};

// A module that sets off three lasers when it is touched.
class StaticLasers final : public Component {
public:
    Ref<StaticLaserMother> Ray1, Ray2, Ray3;

    static void Describe(Schema<StaticLasers>& s) {
        s.Field("Ray1", &StaticLasers::Ray1).Required();
        s.Field("Ray2", &StaticLasers::Ray2).Required();
        s.Field("Ray3", &StaticLasers::Ray3).Required();
    }

private:
    void OnContact(const Contact&) override {
        for (StaticLaserMother* ray : {Ray1, Ray2, Ray3}) {
            // A ray may be gone by now, though the data must name all three. Activate leaves a
            // blocked one alone.
            if (ray) ray->Activate();
        }
    }
};

const Registered<StaticLaserMother, StaticLasers, OffLasersEvent> types;

}  // namespace

void StaticLaserMother::Describe(Schema<StaticLaserMother>& s) {
    s.Inherit<LaserGun>();
    s.Field("randomPlaySound", &StaticLaserMother::randomPlaySound).Required();
    s.Field("ActivateSwitchModule", &StaticLaserMother::ActivateSwitchModule);
    s.Field("ActiveOnStart", &StaticLaserMother::ActiveOnStart);
    s.Field("ActiveNow", &StaticLaserMother::ActiveNow);
    s.Hook("Activate", &StaticLaserMother::Activate);
    s.Hook("CantActivate", &StaticLaserMother::CantActivate);
    s.Hook("CanActivate", &StaticLaserMother::CanActivate);
}

void StaticLaserMother::OnEnable() {
    Listen(OffLasersEvent::OffLasersEventEvent, &StaticLaserMother::Abort);
    Listen(SwitcherModuleScript::SwitchEvent, [this] {
        if (ActivateSwitchModule) StartCycle();
    });
    // The block is not reset here, so it outlasts a disabling.
    ActiveOnStart ? StartCycle() : Cut();
}

void StaticLaserMother::OnFrame() {
    // Clearing the flag as it is read gives one start for each time it is set.
    if (std::exchange(ActiveNow, false)) StartCycle();
}

void StaticLaserMother::Activate() {
    if (bCanActivate) StartCycle();
}

void StaticLaserMother::CantActivate() {
    bCanActivate = false;
    Abort();
}

void StaticLaserMother::Abort() {
    // The cycle stops first, so that it cannot light the beam again after the cut.
    StopCycle();
    Cut();
}

void StaticLaserMother::Begin(Phase phase) {
    if (phase == Phase::PowerUp) {
        randomPlaySound->RandomPlay();
    } else if (phase == Phase::Charge) {
        LaserHitEventEvent.Raise();
        playSound->PlaySoundNimber(kShotSlot);
    }
}

void StaticLaserMother::During(Phase phase) {
    const auto hit = Cast(Layers::kForm);
    // With nothing in the way the beam takes its full range. Its center moves half that range
    // ahead, so the near end stays at the gun.
    if (!hit) {
        RayTransform->SetLocalScale({kRange, 1, 1});
        RayTransform->SetLocalPosition(kForward * kRange / 2.0f);
    }
    if (phase == Phase::Charge || phase == Phase::Fire) ShowSparks(hit);
}

}  // namespace game
