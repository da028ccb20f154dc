#pragma once

// The player's side of a swipe fight. It sits on the orbit, an object at the origin that a circling finger
// turns; the avatar rides on that at (radius, 0). A hit lets the avatar go, to fly at the core and bounce
// back out, where the orbit picks it up again. One touch of an attack kills.

#include "bossfight/fight_avatar.h"

namespace game {

// On the avatar itself.
class Glitch_GlitchBossFight final : public Component {
public:
    static inline Event<> GlitchDiedEvent;

private:
    void OnContact(const Contact& contact) override { OnTriggerEnter(contact.collider); }
    void OnTriggerEnter(Collider& other) override;
};

class GlitchBossFight final : public FightAvatar {
public:
    // These carry the avatar's object, for the camera to follow. A death ends what was started.
    static inline Event<Object&> StartSimpleHitEvent;
    static inline Event<Object&> EndSimpleHitEvent;
    static inline Event<Object&> StartWinHitEvent;
    static inline Event<Object&> EndWinHitEvent;
    // A hit leaves with no slow motion.
    static inline Event<Object&> ShakeFormEvent;

    static void Describe(Schema<GlitchBossFight>& s);

    // The orbit's angle in degrees, as the drags have summed it.
    float GetAngle() const { return Angle; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void MoweObject(Vec2 previous, Vec2 current);
    void TurnTo(float angle);
    void Dock();

    void RequestHit();
    void DrawNextSimpleHit();
    Routine Hit();
    Routine WinHit();
    void Launch(float speed);
    Routine ComeBack();
    void ShowMan(bool forWinHit);

    void Die();
    void Revive();
    void Win();
    void PutOut();

    Ref<Object> Vureru, ShineIn, DeathPanelObject, InCenter;
    Ref<Collider> GlitchCollider;
    Ref<Body> GlitchRigidbody;
    Ref<Particles> NormalTrail;
    Ref<Renderer> FightGlow, WinGlow;
    Ref<Text> DeathCountText;
    // A drag turns the orbit by its own radians * Koef * (pixels from the centre ^ Pow) degrees.
    float Koef = 500;
    float Pow = 1;
    int MinNextSimleHitCount = 2, MaxNextSimleHitCount = 2;

    float Angle = 0;
    Vec3 startLocalPosition = kZero;
    float orbitRadius = 0;
    bool Mowable = true;
    int DeathCount = 0;
    int SimleHitCount = 0, NextSimleHitCount = 0;
    bool bSimpleHit = false;
    bool bWinApproach = false;
    RoutineHandle IEnumeratorHit, IEReturnAngle;
};

}  // namespace game
