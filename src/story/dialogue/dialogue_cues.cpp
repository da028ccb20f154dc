/*
 * Turns calls from the scene's animations into static events, which the dialogue and its
 * background listen to without knowing these components. In the other direction,
 * ActivateGuardianEvent makes GuardianActivate enable its animator, and DeactivateAnimator later
 * raises GuardianActivatedEvent, on which the dialogue shows its current phrase.
 */
#include "story/dialogue/dialogue_cues.h"

#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

const Registered<GuardianEndGlitch, GuardianActivate, ContinueDialogue> types;

// A share of the particles' own alpha, not an absolute value: 0.8 becomes 0.08.
constexpr float kBlackoutOpacity = 0.1f;
// The step after the 1 that DialogueInterface::Activate writes to the same GuardianState.
constexpr int kGuardianAwake = 2;

}  // namespace

void GuardianEndGlitch::Describe(Schema<GuardianEndGlitch>& s) {
    s.Field("GlitchParticle", &GuardianEndGlitch::GlitchParticle).Required();
    s.Hook("EndDialogueAnimation", EndDialogueAnimationEvent);
    s.Hook("FadeInterface", FadeInterfaceEvent);
    s.Hook("ShowActivateButton", ShowActivateButtonEvent);
    s.Hook("Circle", CircleEvent);
    s.Hook("GlitchParticlePlay", &GuardianEndGlitch::GlitchParticlePlay);
    s.Hook("GlitchParticleBlackout", &GuardianEndGlitch::GlitchParticleBlackout);
    s.Hook("GlitchParticleLightenUp", &GuardianEndGlitch::GlitchParticleLightenUp);
}

// The original colour must be kept before the first blackout. Both later changes start from it, so
// repeated blackouts do not add up.
void GuardianEndGlitch::OnFirstFrame() { GlitchParticleColor = GlitchParticle->color; }
void GuardianEndGlitch::GlitchParticlePlay() { GlitchParticle->Play(); }
void GuardianEndGlitch::GlitchParticleLightenUp() { GlitchParticle->color = GlitchParticleColor; }

void GuardianEndGlitch::GlitchParticleBlackout() {
    GlitchParticle->color = GlitchParticleColor.WithAlpha(GlitchParticleColor.a * kBlackoutOpacity);
}

void GuardianActivate::Describe(Schema<GuardianActivate>& s) {
    s.Field("animator", &GuardianActivate::animator).Required();
    s.Field("BodyAnimator", &GuardianActivate::BodyAnimator).Required();
    s.Field("BodyAnimation", &GuardianActivate::BodyAnimation);
    s.Hook("DeactivateAnimator", &GuardianActivate::DeactivateAnimator);
    s.Hook("Circle", CircleEvent);
    s.Hook("FiestGlowOff", FiestGlowOffEvent);
    s.Hook("SecondGlowOn", SecondGlowOnEvent);
}

void GuardianActivate::OnEnable() {
    Listen(DialogueInterface::ActivateGuardianEvent, &GuardianActivate::Awaken);
}

void GuardianActivate::Awaken() {
    animator->SetEnabled(true);
    BodyAnimator->SetInt("GuardianState", kGuardianAwake);
    SetIntOnAll(BodyAnimation, "GuardianState", kGuardianAwake);
}

// The animator is stopped before the event is raised, so listeners find the awakening already
// over.
void GuardianActivate::DeactivateAnimator() {
    animator->SetEnabled(false);
    GuardianActivatedEvent.Raise();
}

}  // namespace game
