#pragma once

// The cues of a swipe fight that come from its clips: the battle begins, and each attack begins and ends.

#include "bossfight/cues.h"

namespace game {

// On the intro's machine, which waits for the first touch and also plays the victory.
class BossFigftStartAnimation final : public CuedAnimator {
public:
    static inline Event<> StartBattleEvent;

    // Switched on by the victory.
    std::vector<Ref<Animator>> Animations;

    static void Describe(Schema<BossFigftStartAnimation>& s);

    void StartBattle();

private:
    void OnEnable() override;
};

// On an attacker, which vanishes as the winning hit begins and returns if that ends in a death.
class BossGuardianPublicFunctions final : public Component {
public:
    static inline Event<> StartAtackEvent;
    static inline Event<> AtackedEvent;

    static void Describe(Schema<BossGuardianPublicFunctions>& s);

private:
    void OnCreate() override;
    void OnEnable() override;

    bool bHiddenForWinHit = false;
};

}  // namespace game
