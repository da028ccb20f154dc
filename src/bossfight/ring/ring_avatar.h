#pragma once

// The avatar of a ring fight. It rides on an anchor at the ring's centre, and its own local position is its
// home on the ring. A shot puts it on the first thing between there and the centre, and it glides back.
// Some shots are led in by slow motion: every few for show, and always the one that can win.

#include "bossfight/fight_avatar.h"

namespace game {

class BF_Glitch final : public FightAvatar {
public:
    // These carry the avatar's object, for the camera to follow.
    static inline Event<Object&> StartZoomHitEvent;
    static inline Event<Object&> EndZoomHitEvent;
    // Also around the loading of a super shot; a death raises the end as well.
    static inline Event<Object&> StartWinHitEvent;
    static inline Event<Object&> EndWinHitEvent;
    static inline Event<Object&> ShowSuperInCenterEvent;

    static void Describe(Schema<BF_Glitch>& s);

    bool CanShoot() const { return !bGlitchHitNow && !bGlitchSuperHitNow && !GlitchCatched; }

private:
    // ring_avatar.cpp
    void Validate() override;
    void OnEnable() override;
    void OnFirstFrame() override { StartPosition = Self().LocalPosition(); }
    void OnTriggerEnter(Collider& other) override;

    Routine DamageCoolDown();
    void Die();
    void Revive();
    void Win();
    void MakeTouchable() { Capsule->SetEnabled(!bWin && !glitchDied); }

    void ShowMan(bool forWinHit);
    void HideMan();
    void OnStartWinHit();
    void OnEndWinHit();

    // ring_shots.cpp
    void ListenForShots();
    void RequestShot();
    void GlitchStartHit();
    void Strike(const RayHit& hit);
    Routine Return();
    Routine DisableParticles();
    Routine IndestructibleHitParticles(Vec3 position);
    Routine ZoomHit();
    Routine WinHit();
    void LoadSuperShot();
    void CancelSuperShot();
    void ReleaseSuperShot();
    Routine EndLoadSuperInCenter();

    Ref<Object> Rotator;
    Ref<Collider> Capsule;
    Ref<Object> Normal, LensFlare, WinShine, Hited, RedMan, CircleAnimation;
    Ref<Object> HitStartGlow, HitPointGlow, IndestructibleHitShine;
    Ref<Particles> NormalTile, IndestructibleHitShineParticleSystem;

    Vec3 StartPosition = kZero;
    int RemainsHitsToZoomHit = 0;
    bool bGlitchHitNow = false;       // a shot or its lead-in is under way
    bool bGlitchSuperHitNow = false;  // the super shot loads, or its own shot has yet to leave
    bool bTurnGlitchHit = false;      // one more shot is queued
    bool GlitchCatched = false;
    bool bCanDamaged = true;
    bool glitchDied = false;
    bool bWin = false;
    RoutineHandle IEHit, IEReturn, IEDamageCoolDown, IEnumeratorDisableIndestructibleHitParticles;
};

}  // namespace game
