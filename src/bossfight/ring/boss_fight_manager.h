#pragma once

#include "core/game.h"

namespace game {

// The hub of a ring fight, in which the avatar steps around the boss's core and shoots inward. It decides
// nothing about hits: the fight's components report to it and hear of each other through its events. The
// level's state machine takes no part.
class BossFightManager final : public Component {
public:
    // Empty outside a ring fight.
    static inline Ref<BossFightManager> Instance;

    static inline Event<> ActivationEvent;
    static inline Event<> StartTutorialEvent;
    static inline Event<> ShowGlitchLifesEvent;
    static inline Event<> InterfaceOnEvent;
    static inline Event<> InterfaceOffEvent;
    static inline Event<> WinEvent;
    static inline Event<> GlitchDiedEvent;

    // The avatar steps along the ring.
    static inline Event<> GlitchStartMoweToPointEvent;
    static inline Event<> GlitchEndMoweToPointEvent;
    static inline Event<> ClockwiseEvent;
    static inline Event<> CounterclockwiseEvent;

    // The player's shots.
    static inline Event<> GlitchStartHitEvent;
    static inline Event<> AvailableSuperInCenterEvent;
    static inline Event<> StartLoadSuperInCenterEvent;
    static inline Event<> EndLoadSuperInCenterEvent;
    static inline Event<> ExitLoadSuperInCenterEvent;

    static inline Event<> GlitchHitedEvent;
    static inline Event<> IndestructibleHitedEvent;
    static inline Event<> CoreHitedEvent;
    // A part of the super strike reached the core; carries the lives it takes.
    static inline Event<int> CorePseudoHitedEvent;

    static inline Event<> GuardStartAttackEvent;
    static inline Event<> GuardAddAttackEvent;
    static inline Event<> GuardEndAttackEvent;

    // Carries the number of the phase.
    static inline Event<int> StartPhaseEvent;
    static inline Event<> PhaseAnimStartEvent;
    static inline Event<> PhaseAnimEndEvent;
    static inline Event<> EndPhaseAnimationEvent;

    // An attack cues a numbered behaviour in each part of the scene.
    static inline Event<int> CoreBehaviorEvent;
    static inline Event<int> GuardBehaviorEvent;
    static inline Event<int> LightBehaviorEvent;
    static inline Event<int> BackgroundBehaviorEvent;

    static inline Event<> StartBackgroundShakeEvent;
    static inline Event<> EndBackgroundShakeEvent;

    int AnalyticLevelNum = 0;

    static void Describe(Schema<BossFightManager>& s);

    void CorePseudoHited(int power) { CorePseudoHitedEvent.Raise(power); }
    // These two also close the attempt in the analytics.
    void GlitchDied();
    void Win();

    // As the bar last reported them; 0 until it has first filled.
    int GetRemainsCoreLifes() const { return RemainsCoreLifes; }
    void SetRemainsCoreLifes(int lives) { RemainsCoreLifes = lives; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void StartLevelAnalytic();
    void EndLevelAnalytic(std::string result);

    int RemainsCoreLifes = 0;
    Stopwatch myStopwatch;
};

}  // namespace game
