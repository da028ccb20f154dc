#pragma once

#include "story/tutorials/tutorial.h"

namespace game {

class DialogueInterface;
class InterfaceCanvas;

// Grants the super strike and teaches it, filling the adrenaline meter for the player step by step.
class SuperHitTutor final : public Tutorial {
public:
    // The super strike has just been unlocked.
    static inline Event<> SetAdditionalUpgradesVector;

    Ref<DialogueInterface> dialogueInterface;
    Ref<InterfaceCanvas> interfaceCanvas;
    Ref<Object> InCenterObject, ICOBigCircle;
    Ref<Animator> GlitchPoint;
    Ref<Object> NextInterface;  // takes the interface's place after the strike

    static void Describe(Schema<SuperHitTutor>& s);

    void InCenterEnable();
    void FadeGlitchPoint();
    void ActivateGlitchPoint();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnStrike();

    bool bNeedShoeNextInterface = false;
};

}  // namespace game
