#pragma once

// The simpler avatar that the first lesson flies in place of the real one. It breaks regular modules, can be
// electric for one contact and can be shot into the core. Until the lesson ends it cannot be lost: it steers
// toward something to hit, and turns back if it leaves the screen.

#include "core/game.h"

namespace game {

class PlaySound;

class GlitchTutorial final : public Component {
public:
    enum class BonusesGlitch { Non, Electric, Death, InCore };
    friend constexpr auto NamesOf(BonusesGlitch) { return "Non Electric Death InCore"; }
    enum class LaunchAndCrazyGlitches { DontLounch, Lounched, Crazy };
    friend constexpr auto NamesOf(LaunchAndCrazyGlitches) { return "DontLounch Lounched Crazy"; }

    static constexpr float kSpeed = 10;

    static inline Event<> HitCoreEvent;
    static inline Event<Object&> HitRegularEvent;
    static inline Event<> GlitchDiedEvent;
    static inline Event<> WaweEvent;
    static inline Event<> ElectricHitEvent;
    static inline Event<> EnabledNormalGlitchEvent, DisaledNormalGlitchEvent;
    static inline Event<> EnabledElectricGlitchEvent, DisaledElectricGlitchEvent;

    // The look follows on the next frame.
    BonusesGlitch BonusGlitch = BonusesGlitch::Non;
    LaunchAndCrazyGlitches LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::DontLounch;
    bool TutorialEnd = false;

    static void Describe(Schema<GlitchTutorial>& s);

    void GlitchStartLounchEvent() { BonusGlitch = BonusesGlitch::Non; }
    void GlitchLounchedEvent() { LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::Lounched; }
    void InCenterEvent() { Start(ShootAtCentre()); }
    void FlyToCenter(float speed = kSpeed);
    void InstanciateExplode(Object& module, Color color);

private:
    struct Look {
        Ref<Object> object;
        Ref<Particles> tail, shine;
        Color color;
        RoutineHandle& removal;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;
    void OnContact(const Contact& contact) override;

    bool IsFlying() const { return LaunchAndCrazyGlitch != LaunchAndCrazyGlitches::DontLounch; }
    void KeepInField();
    void BounceOffEdge(Vec3 normal);
    void Discharge(Vec3 normal);
    void Strike(Object& module);
    void EnterCore(const Object& core);
    void Halt();
    Routine BreakNearest();
    Routine ShootAtCentre();

    // None for death and for being in the core.
    std::optional<Look> LookOf(BonusesGlitch state);
    void ApplyLook();
    void RemoveLook();
    void Wear(const Look& look);
    void ColorShots(Color color);
    Routine Shed(Look look);

    Ref<CapsuleCollider> Capsule;
    Ref<Object> Normal, Electric, Death;
    Ref<Particles> NormalTrail, NormalShine, ElectricTail, ElectricShine;
    Color NormalColor, ElectricColor;
    Ref<Object> InCenterShineIn, InCenterShineOut, ElectricHitShine;
    Ref<Particles> InCenterShineInParticleSystem, InCenterShineOutParticleSystem;
    Ref<Particles> ElectricHitShineParticleSystem;
    Ref<Object> meshExplode;
    Ref<PlaySound> PlaySound_;     // the shot gathers, the shot flies
    float ElectricBonuseTime = 0;  // at 0 one contact spends the charge; otherwise nothing does

    BonusesGlitch PrevBonusGlitch = BonusesGlitch::Non;
    Vec2 DeathPos{0};
    int EdgeBeats = 0;
    Ref<Object> NearHitedModule;
    RoutineHandle IENearHit, IERemoveNormal, IERemoveElectric, IEShineOut, IEElectricHit;
};

}  // namespace game
