#pragma once

// The boss's lives and their bar. The bar is a clip that fills from empty to full and ends by calling
// FullLifesEvent; hits count only once it has. Falling past thresholds starts the fight's phases.

#include "core/game.h"

namespace game {

class PlaySound;

// Switches the fight's controls.
class publicBFInterfaceOnOffEvents final : public Component {
public:
    static void Describe(Schema<publicBFInterfaceOnOffEvents>& s);

    static void OnBFInterface();
    static void OffBFInterface();
};

class BF_CoreLifis final : public Component {
public:
    struct Phase {
        // A share of the full lives.
        float NormalizeLifesThreshold = 0;
        int PhaseNumber = 0;

        static void Describe(Schema<Phase>& s);
    };

    // The first fill leaves the start of the fight to FinalTutorialEvents.
    bool IgnoreFirstFullLifesEvent = false;
    int TotalCoreLifes = 8;
    int CurCoreLifes = 0;
    Ref<Animator> animator;
    Ref<PlaySound> playSound;
    std::vector<Phase> Phases;

    static void Describe(Schema<BF_CoreLifis>& s);

    void CoreHited(int power);
    void FullLifesEvent();
    void FinalTutorialEvents();
    void ResetLife();

private:
    void Validate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    float ShareLeft() const { return static_cast<float>(CurCoreLifes) / static_cast<float>(TotalCoreLifes); }
    void BeginAttempt() const;
    void AfterDeath();

    // The bar has yet to fill.
    bool bAfterReplay = true;
    // Reverses, for one death, whether the difficulty refills the core.
    bool DontRestart = false;
    RoutineHandle IESetCoreLives;
};

}  // namespace game
