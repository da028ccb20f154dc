#pragma once

// The level's target, on the object tagged "CoreModule". It survives StartHitLeft counted hits and falls to
// the next; a loss gives its lives back. A shell shows while the avatar could not hurt it. Once the level is
// won it grows, rolls into its rest pose and spins behind the result.

#include "core/game.h"
#include "engine/animation/animator.h"

namespace game {

class Core final : public Component {
public:
    // A hit that the core survived. HitLeft has already fallen.
    static inline Event<> CoreHitedEvent;

    int StartHitLeft = 1;
    int HitLeft = 0;

    Ref<Object> BouncingMesh;  // the shell
    Ref<MeshRenderer> RendBouncingMesh;
    Color ShowCBM = kBlack, HideCBM = kClear;

    Ref<MeshRenderer> GlitchColorMesh;  // the overlay of a hit and of the win
    float ManifestationSpeed = 1;       // opacity a frame

    Ref<Object> CoreParticles, HitCoreGlowContainer, ElectroFlashes;
    Ref<Flare> CoreLensFlare;
    // These three may be absent.
    Ref<Animator> CoreAnimator;
    Ref<Object> Cell, SecondLifMesh;

    // The win: a half turn, fast for some frames and then slow, the way to the rest pose, and the spin.
    int CountFrames = 5;
    float Deltaangle = -10;
    float TimeKoefDeltaangle = -10;
    float RotateToStartSpeed = 0.1f;
    Vec3 StartRotateVector{-35.22998f, -59.95801f, 44.92706f};
    float RotateSpeed = -10;
    Vec3 RotateVector = kUp;
    float ScaleSpeed = 0.1f;  // share a frame
    Vec3 ScaleVector{2};
    Vec3 NextLevelPos = kZero;

    static void Describe(Schema<Core>& s);

    int GetStartHitLeft() const { return StartHitLeft; }
    int GetHitLeft() const { return HitLeft; }

    // Takes a counted hit and tells whether it was the last.
    bool Hited();

private:
    void OnEnable() override;
    void OnFirstFrame() override { RestoreLives(); }

    void ListenForShell();
    void RaiseShell(bool& cause);
    void DropShell(bool& cause, bool stillHeld);
    Routine ShowBouncingMesh();
    Routine HideBouncingMesh();
    Routine FadeOutBouncingMesh();
    Routine ShowAndHideBouncingMesh();

    void RestoreLives();
    void Lose();
    void Win();
    Routine Manifestation();
    Routine ManifestationAndBack();
    Routine RotateToStartCore();
    Routine HideCore();

    bool win = false;
    bool bBerserk = false, bBouncing = false, bBonusInTrigger = false;
    RoutineHandle IEManif, IEnumeratorBouncingMesh, IEnumeratorScaleCore, IEnumeratorRotateToStartCore;
};

}  // namespace game
