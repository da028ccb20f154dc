#pragma once

// The moments at which a dialogue scene's animations and buttons tell the dialogue to go on.

#include "core/game.h"

namespace game {

// Stands on the animation that opens and closes the dialogue, and dims the avatar's particles for it.
class GuardianEndGlitch final : public Component {
public:
    static inline Event<> EndDialogueAnimationEvent;  // the opening is over, so the talk begins
    static inline Event<> FadeInterfaceEvent;
    static inline Event<> ShowActivateButtonEvent;
    static inline Event<> CircleEvent;

    Ref<Particles> GlitchParticle;

    static void Describe(Schema<GuardianEndGlitch>& s);

    void GlitchParticlePlay();
    void GlitchParticleBlackout();
    void GlitchParticleLightenUp();

private:
    void OnFirstFrame() override;

    Color GlitchParticleColor;
};

// Runs the guardian's awakening when the dialogue asks for it. That animation ends with DeactivateAnimator.
class GuardianActivate final : public Component {
public:
    static inline Event<> GuardianActivatedEvent;
    static inline Event<> CircleEvent;
    static inline Event<> FiestGlowOffEvent;
    static inline Event<> SecondGlowOnEvent;

    Ref<Animator> animator;
    Ref<Animator> BodyAnimator;
    std::vector<Ref<Animator>> BodyAnimation;

    static void Describe(Schema<GuardianActivate>& s);

    void DeactivateAnimator();

private:
    void OnEnable() override;
    void Awaken();
};

// Resumes a dialogue that a question or a cue has stopped.
class ContinueDialogue final : public Component {
public:
    static inline Event<> ContinueDialogueEvent;

    static void Describe(Schema<ContinueDialogue>& s) { s.Hook("ContinueDialogue_", ContinueDialogueEvent); }
};

}  // namespace game
