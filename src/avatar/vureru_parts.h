#pragma once

// What the avatar's prefab gives it to show and to play. Every object named here starts as its descendant.

#include "core/game.h"

namespace game {

struct VureruLooks {
    // One for each ability, made of particles and trails: a look that is taken off is left behind to die
    // away.
    Ref<Object> Normal, Electric, Fire, Information, Super;
    Ref<Particles> NormalTail, NormalTailSecond, NormalShine, ElectricTail, ElectricShine, SuperShine;
    Color NormalColor, CrazyColor;

    // The glare of the big shots, and the glow that follows "Bonuse" and "GlitchFlareState".
    Ref<Flare> lensFlare;
    Ref<Animator> LensFlareAnimator;
    Color NormFlareColor, ElectroFlareColor, SmallFlareColor, FireFlareColor, SpeedFlareColor,
        SuperFlareColor;

    Ref<Object> Death;
    Ref<Particles> DeathCircle;
    Ref<Particles> InCenterShineIn, InCenterShineOut;
    Ref<Particles> RegularHitShine, IndestructibleHitShine, ElectricHitShine;
    Ref<Flare> HitlensFlare;
    Ref<Animator> HitlensFlareAnimator;
    Ref<Object> CircleAnimation;  // the ring that says a shot is ready
    Ref<Object> Shield, Aim, AdrenalineExploding;

    // The figure of a super load, and the one that throws the avatar on the big shots.
    Ref<Object> RedMan, Man, character, BlackBackMan;
    Ref<Sprite> ManSpriteRenderer, ManGlow, ManFootsGlow;
    Asset<Picture> NormalGlitchSprite, ElectroGlitchSprite, SmallGlitchSprite, FireGlitchSprite,
        CrazyGlitchSprite, SuperGlitchSprite;
    float YOffsetCore = 0.5f;
};

struct VureruSounds {
    struct AudioPatchs {
        float NormalPitch = 1;
        float SlowPitch = 0.5f;  // whenever the time scale is not 1

        static void Describe(Schema<AudioPatchs>& s);
    };

    // Each playing draws one of the clips and one of the pitches.
    struct AudioClipSlass {
        std::vector<Asset<SoundClip>> audioClips;
        float Volume = 1;
        bool Loop = false;
        std::vector<AudioPatchs> AudioPatch;

        static void Describe(Schema<AudioClipSlass>& s);
    };

    Ref<AudioSource> AS1;
    AudioClipSlass ClipHitRegular, ClipHitStrengthened, ClipHitIndescructible, ClipHitReturnSecure,
        ClipHitNonstandart;
    AudioClipSlass ClipElectricHit, ClipFireHit, ClipInformationHit, ClipCrazyHit, ClipSuperHit;
    AudioClipSlass ClipHitCore, ClipFinalHitCore, ClipDiedOriginal, ClipDiedClone;

    Ref<AudioSource> AS2;
    AudioClipSlass ClipStartInCenter, ClipEndInCenter, ClipStartWinHit, ClipEndWinHit, ClipStartSimpleHit,
        ClipEndSimpleHit;
    AudioClipSlass ClipStartSuperInCenter, ClipEndSuperInCenter, ClipExitSuperInCenter;

    Ref<AudioSource> AS3;
    AudioClipSlass ClipEnabledNormal, ClipEnabledElectric, ClipEnabledFire, ClipEnebledClone;
    AudioClipSlass ClipEnabledInformation, ClipEnabledCrazy, ClipEnabledSuper;
};

}  // namespace game
