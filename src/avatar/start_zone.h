#pragma once

// The launch pad, where every attempt begins. A press puts the avatar under the finger, a drag aims, and the
// release sends it toward the finger. The pad then hides itself until the interface shows it again.

#include "core/game.h"

namespace game {

class StartZone final : public Component {
public:
    static inline Event<> GlitchStartLounchEvent;  // the press
    static inline Event<> GlitchLounchedEvent;     // the release, just before the avatar has its velocity

    Ref<Image> image;  // what takes the press
    Ref<Animator> animator;
    Ref<Animator> AnimatorStartZone;  // the hint's

    // The beam to the finger, and the marker of the starting point with its arrow.
    Ref<Particles> PS;
    Ref<Line> LR;
    Ref<Object> GlitchPoint, GlitchPointInterface;
    Ref<Animator> GlitchPointAnimator;

    Ref<AudioSource> AS;
    Asset<SoundClip> Lvl_start_loop, Lvl_start;
    float Lvl_start_pitch = 1;
    // The loop's pitch with the finger on the avatar, and what it gains for each unit between them.
    float StartPitch = 0.5f, FactorPitch = 0.1f;

    bool StartLounch = false;  // a finger is aiming

    static void Describe(Schema<StartZone>& s);

    void SetCanLounch() { CanLounch = true; }
    void GlitchStartLounch();
    void GlitchLounched();
    void SVGGlitchAnimationEnd();

private:
    void OnEnable() override;
    void OnFrame() override;

    void PlaceGlitch();
    void LaunchGlitch();
    void CancelAim();
    void StopAiming();
    void HideIfFinished();
    Routine StopHint();

    Ref<Object> _Glitch;
    bool CanLounch = false;
    bool bGlitchLounched = false;
    bool bSVGGlitchAnimationEnd = false;
};

}  // namespace game
