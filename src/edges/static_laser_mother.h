#pragma once

// A laser with a fixed aim, along its own z axis, that powers up and fires when something sets it off.
// It burns nothing.

#include "edges/laser_gun.h"

namespace game {

class RandomPlaySound;

class StaticLaserMother final : public LaserGun {
public:
    // The power-up has ended.
    static inline Event<> LaserHitEventEvent;

    Ref<RandomPlaySound> randomPlaySound;
    // These three start a cycle even while the laser is blocked: at any switch module, on every enabling,
    // and on the frame after an animation has set the last.
    bool ActivateSwitchModule = false;
    bool ActiveOnStart = false;
    bool ActiveNow = false;

    StaticLaserMother() : LaserGun(true) {}
    static void Describe(Schema<StaticLaserMother>& s);

    // Starts a firing cycle, unless one is under way or the laser is blocked.
    void Activate();
    // Cuts the beam at once and blocks the laser.
    void CantActivate();
    // Lifts the block without firing.
    void CanActivate() { bCanActivate = true; }

private:
    void OnEnable() override;
    void OnDisable() override { StopCycle(); }
    void OnFrame() override;
    void OnContact(const Contact&) override { Activate(); }

    void Begin(Phase phase) override;
    void During(Phase phase) override;
    void Abort();

    bool bCanActivate = true;
};

}  // namespace game
