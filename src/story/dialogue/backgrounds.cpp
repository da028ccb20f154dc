// What stands behind the speakers, and changes as the guardian awakens.

#include "core/easing.h"
#include "form/core_cues.h"
#include "presentation/effects/ripple.h"
#include "story/dialogue/dialogue_cues.h"
#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

// Holds no timeline of its own: each change answers an event from the dialogue, its animations or
// the core, and all the listening is set up in OnEnable.
class BackgroundDialogue final : public Component {
public:
    Ref<Object> Circle;  // copied for every ripple
    Ref<Renderer> CircleSprite;
    Color ActivatedColor;
    Vec3 CirlePositionAfterActivation = kZero;
    Ref<Renderer> Glow, Glow2;  // before and after the awakening
    Ref<Object> Lines, NewLines;
    Ref<Renderer> GlowDown;  // until the talk begins
    Ref<Animator> ZoomAnimator;

    static void Describe(Schema<BackgroundDialogue>& s) {
        s.Field("Circle", &BackgroundDialogue::Circle).Required();
        s.Field("CircleSprite", &BackgroundDialogue::CircleSprite).Required();
        s.Field("ActivatedColor", &BackgroundDialogue::ActivatedColor);
        s.Field("CirlePositionAfterActivation", &BackgroundDialogue::CirlePositionAfterActivation);
        s.Field("Glow", &BackgroundDialogue::Glow).Required();
        s.Field("Glow2", &BackgroundDialogue::Glow2).Required();
        s.Field("Lines", &BackgroundDialogue::Lines).Required();
        s.Field("NewLines", &BackgroundDialogue::NewLines).Required();
        s.Field("GlowDown", &BackgroundDialogue::GlowDown).Required();
        s.Field("ZoomAnimator", &BackgroundDialogue::ZoomAnimator).Required();
    }

private:
    // Shared by the three glow fades. Each glow is faded towards a single target, so no two fades
    // pull it opposite ways and no handle is kept to stop one.
    static constexpr float kGlowRate = 1;
    // The glows fade until they all but equal their targets, and are left there.
    static constexpr Ends kGlowEnds = Ends::Within(kAlmostEqual);
    // Values for the animator's Zoom integer, which the scene's state machine has to use as well.
    static constexpr int kZoomIn = 1;
    static constexpr int kZoomOut = 2;

    void OnEnable() override {
        // Ripples are copies of Circle, so those emitted after this move start from the new place.
        Listen(DialogueInterface::ActivationButtonEvent, [this] {
            Circle->SetLocalPosition(CirlePositionAfterActivation);
            ZoomAnimator->SetInt("Zoom", kZoomIn);
        });
        // DialogueInterface starts the talk on this same event, so the lower glow fades as the
        // first phrase is shown.
        Listen(GuardianEndGlitch::EndDialogueAnimationEvent,
               [this] { Start(FadeTo(GlowDown, 0, kGlowRate, kGlowEnds)); });
        Listen(DialogueInterface::ActivateGuardianEvent, [this] { ZoomAnimator->SetBool("Activate", true); });
        Listen(GuardianActivate::FiestGlowOffEvent, [this] { Start(FadeTo(Glow, 0, kGlowRate, kGlowEnds)); });
        Listen(GuardianActivate::SecondGlowOnEvent, &BackgroundDialogue::LightUp);
        Listen(DialogueInterface::EndDialogueEvent, [this] { ZoomAnimator->SetInt("Zoom", kZoomOut); });
        // Nothing here sets the flag back to true, so once the interface fades this component
        // emits no more ripples.
        Listen(GuardianEndGlitch::FadeInterfaceEvent, [this] { EnabledCircle = false; });
        for (Event<>* pulse :
             {&GuardianActivate::CircleEvent, &GuardianEndGlitch::CircleEvent, &SomeCoreEvent::CoreEvent}) {
            // The flag is read at each pulse, not when listening begins, so the three listeners
            // can stay in place after ripples are turned off.
            Listen(*pulse, [this] {
                if (EnabledCircle) EmitRipple(*Circle);
            });
        }
    }

    // The lines and the circle's colour change at once, while the second glow fades in over the
    // following frames.
    void LightUp() {
        Lines->SetActive(false);
        NewLines->SetActive(true);
        CircleSprite->color = ActivatedColor;
        Start(FadeTo(Glow2, 1, kGlowRate, kGlowEnds));
    }

    bool EnabledCircle = true;
};

// A veil over the guardian's side of the scene, drawn while someone else speaks.
class Dialog_Bachgr_FullBack final : public Component {
public:
    Ref<Sprite> spriteRenderer;
    // Target opacities of the veil, not steps: by default it is half opaque while the avatar
    // speaks and clear while the guardian does.
    float GlitchSayAlpha = 0.5f;
    float GuardSayAlpha = 0;
    float LerpSpeed = 1;

    static void Describe(Schema<Dialog_Bachgr_FullBack>& s) {
        s.Field("spriteRenderer", &Dialog_Bachgr_FullBack::spriteRenderer).Required();
        s.Field("GlitchSayAlpha", &Dialog_Bachgr_FullBack::GlitchSayAlpha);
        s.Field("GuardSayAlpha", &Dialog_Bachgr_FullBack::GuardSayAlpha);
        s.Field("LerpSpeed", &Dialog_Bachgr_FullBack::LerpSpeed);
    }

private:
    // The veil moves on these two events alone and keeps its last target between them.
    void OnEnable() override {
        Listen(DialogueInterface::GuardianSayEvent, [this] { LerpAlpha(GuardSayAlpha); });
        Listen(DialogueInterface::GlitchSayEvent, [this] { LerpAlpha(GlitchSayAlpha); });
    }

    // Replaces the fade under way, since speakers can change before it ends and two fades would
    // pull the same alpha towards different targets.
    void LerpAlpha(float alpha) {
        Restart(IELerpAlpha, FadeTo(spriteRenderer, alpha, LerpSpeed, Ends::Within(kEaseTolerance)));
    }

    RoutineHandle IELerpAlpha;
};

const Registered<BackgroundDialogue, Dialog_Bachgr_FullBack> types;

}  // namespace
}  // namespace game
