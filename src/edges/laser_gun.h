#pragma once

// The firing cycle that mother and static lasers share: the shell lights up as a warning, the beam swells,
// kills for `Delay` seconds, and fades. The ray object is a unit length along its x axis, centred, and
// carries the beam's line and its lethal capsule; the ray that is cast only finds where the beam ends.

#include "core/game.h"

namespace game {

class PlaySound;

class LaserGun : public Component {
public:
    Ref<Object> LaserColorMesh;
    Ref<Renderer> RendererLaserColorMesh;  // its opacity is the gun's power
    Ref<Flare> LaserLensFlare;
    Ref<Line> LaserLineRenderer;
    Ref<Particles> LaserParticleSystem;
    Ref<CapsuleCollider> LaserCapsuleCollider;
    Ref<Object> RayTransform, Sparks, Target;
    Ref<PlaySound> playSound;
    float Delay = 2;

    static void Describe(Schema<LaserGun>& s);

protected:
    enum class Phase { PowerUp, Charge, Fire, Fade };

    // The beam's line runs from the muzzle outward, opaque at one end and clear at the other.
    explicit LaserGun(bool opaqueAtMuzzle) : opaqueAtMuzzle(opaqueAtMuzzle) {}

    static constexpr float kRange = 32;
    static constexpr int kShotSlot = 0;

    // Does nothing while a cycle runs.
    void StartCycle();
    void StopCycle() { Stop(IEnumeratorLaser); }
    // Darkens and disarms everything at once.
    void Cut();

    // Toward the target. On a hit the ray object is fitted to end there.
    std::optional<RayHit> Cast(LayerMask layers);
    void ShowSparks(const std::optional<RayHit>& hit);
    void SetWidth(float width);

private:
    virtual void Begin(Phase phase) = 0;
    // Every frame of the phase.
    virtual void During(Phase phase) = 0;

    Routine Cycle();
    Routine PowerUp();
    Routine Charge();
    Routine Fire();
    Routine Fade();
    Routine PowerDown();

    float Power() const { return RendererLaserColorMesh->color.a; }
    void SetPower(float power);
    // The opaque end's alpha.
    void ShadeBeam(float alpha);

    const bool opaqueAtMuzzle;
    float beamWidth = 0;
    RoutineHandle IEnumeratorLaser;
};

}  // namespace game
