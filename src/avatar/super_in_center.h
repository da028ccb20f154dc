#pragma once

// The super strike: while time stands almost still, a swarm of pseudo-avatars tears through the form. An
// animation flies them; each strikes the first thing it meets, and what they broke is counted when the strike
// is hidden. It works without a level hub too, for the ring fight.

#include "avatar/module_damage.h"

namespace game {

class PseudoGlitch;

class SuperInCenter final : public Component {
public:
    static inline Event<> SuperInCenterEndEvent;

    std::vector<Ref<PseudoGlitch>> PseudoGlitchObjects;

    static void Describe(Schema<SuperInCenter>& s);

    void StartMoweAllPseudoGlitch();
    void ActivePause();
    void DeactivePause();
    void HitedModule(Object& module);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ReturnTime();

    Spoils broken;
    bool bSlowed = false;
    RoutineHandle IEReturnTime;
};

// One of the swarm.
class PseudoGlitch final : public Component {
public:
    static inline Event<> HitEvent;

    Ref<Particles> NormalTail, NormalShine;
    Ref<Object> Death;
    Ref<CapsuleCollider> Capsule;

    static void Describe(Schema<PseudoGlitch>& s);

    void StartMowe(SuperInCenter& strike);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnContact(const Contact& contact) override;

    Ref<SuperInCenter> superInCenter;  // only while it can strike
};

}  // namespace game
