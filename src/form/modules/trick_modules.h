#pragma once

// Modules that do more than break, as the avatar, the form, the lasers and the effects know them.

#include "form/reactions.h"

namespace game {

// Pulls avatars that come within its reach.
class GravityModuleScript final : public Component {
public:
    float GravitiForce = 5;
    float GravitiRadius = 5;  // its sign is ignored

    static void Describe(Schema<GravityModuleScript>& s);
};

// A portal with a fixed exit.
class AimsPortalIn final : public Component {
public:
    Ref<Object> OutTransform;

    static void Describe(Schema<AimsPortalIn>& s);

private:
    void OnTriggerEnter(Collider& other) override;
};

// Wears another mesh for a moment.
class ChangeModuleMesh final : public Component {
public:
    Asset<Mesh> ChangeMesh;
    float Delay = 0;
    float Pause = 0;
    bool WhenCollided = false;
    Ref<Animator> animator;  // woken with each change, if there is one

    static void Describe(Schema<ChangeModuleMesh>& s);

    void Chage();

private:
    void OnEnable() override;
    void OnContact(const Contact&) override;
    Routine Swap();

    Asset<Mesh> StartMesh;
    RoutineHandle IEnumeratorChageMesh;
};

// A cell that catches the avatar and holds it, until its animation disables its collider.
class CellExplode final : public AnimatorDriver {
public:
    static void Describe(Schema<CellExplode>& s);

    // Opens the cell, unless its animation forbids that just now.
    void Off();
    // Whether it is shutting or shut on what it caught; opened before it shut, it never will.
    bool Shuts() const { return animator->GetBool(kStart); }

private:
    static constexpr std::string_view kStart = "Start";
    static constexpr std::string_view kReload = "Reload";

    void Validate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider&) override;
    void OnTriggerExit(Collider&) override { --GlitchCount; }

    int GlitchCount = 0;
    bool bCanOff = true;
};

// A bomb: a touch starts its animation, which does the rest.
class ExplodingModule final : public AnimatorDriver {
public:
    static inline Event<> ExplodeEvent;
    static inline Event<> ElectroExplodeEvent;

    static void Describe(Schema<ExplodingModule>& s);

private:
    void OnEnable() override;
    void OnContact(const Contact&) override;
};

class IndestructibleLaserModule final : public AnimatorDriver {
public:
    static inline Event<Object&> HitedEvent;  // with the module's own object, at any contact

    static void Describe(Schema<IndestructibleLaserModule>& s);

private:
    void OnContact(const Contact&) override;
};

// Lets the avatar through for a while after electricity has reached it.
class ElectricDisableModule final : public Component {
public:
    Ref<Object> opaqueMesh, transparentMesh;
    float Delay = 5;

    static void Describe(Schema<ElectricDisableModule>& s);

    void ElectroHit();

private:
    void OnEnable() override;

    void StopElectricDisable();
    Routine ElectricDisable();
    void SetOpaque(bool opaque);

    RoutineHandle IEElectricDisable;
};

// A module that lights up when struck and fades again.
class FlashingModule : public Component {
public:
    Ref<MeshRenderer> FadeMesh;
    Ref<Flare> LensFlare;

    static void Describe(Schema<FlashingModule>& s);

protected:
    void OnCreate() override { StartLensFlareColor = LensFlare->color; }
    // The overlay clear and the glow off.
    void Unlight();
    void Flash() { Restart(IEnumeratorFade, Fade()); }
    Routine Fade();

private:
    Color StartLensFlareColor;
    RoutineHandle IEnumeratorFade;
};

// Steps through a list at every switch, and goes back to its head at a loss or when hidden.
class SwitchFollower : public Component {
public:
    std::vector<Ref<Object>> Modules;

    static void Describe(Schema<SwitchFollower>& s);

protected:
    void Select(size_t index);

private:
    virtual void Become(Object& module) = 0;

    void OnEnable() override;
    void OnDisable() override { Select(0); }

    size_t current = 0;
};

class PlaySound;
class StaticLaserMother;

// Steps animations and fires lasers when it is struck or tapped.
class SwitcherModuleScript final : public FlashingModule {
public:
    // At every switch and every reset.
    static inline Event<> SwitchEvent;

    std::vector<Ref<Animator>> Animators;
    std::vector<Ref<StaticLaserMother>> StaticLasers;
    // Picks any other state instead of the next.
    bool RandomSwitch = false;
    bool CanTouch = true;
    bool Interactible = true;

    Ref<Object> SecondMesh;  // toggled by each switch, if there is one
    bool ActiveSecondMeshOnStart = false;
    bool FlashWithOther = false;

    Ref<PlaySound> playSound;
    Ref<AudioSource> audioSource;
    int SoundsNumber = 2;

    static void Describe(Schema<SwitcherModuleScript>& s);

    void Switch(bool playsound);
    void SetInteractible(bool interactible) { Interactible = interactible; }
    void Reset();

private:
    // The same, for the other switches.
    static inline Event<SwitcherModuleScript&> SwitchedByEvent;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { Stop(IEDelay); }
    void OnContact(const Contact& contact) override;
    void OnPress() override;

    void Announce();
    void Blink();
    void ToggleSecondMesh();
    void Rewind();
    void Advance(Animator& animator) const;
    Routine PlaySoundCD();

    RoutineHandle IEDelay;
    bool CanPlaySound = true;
};

}  // namespace game
