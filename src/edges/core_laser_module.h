#pragma once

// An emitter whose beam can be brought onto the core. A core-laser level is won by holding enough beams there
// at once. A touch switches the emitter; its beam eats through whatever it can and lights other emitters.
// Every event carries the emitter, and each landing on the core is matched by exactly one leaving.

#include "core/game.h"

namespace game {

class PlaySound;
class PublicShakeEvent;

class CoreLaserModule final : public Component {
public:
    static inline Event<CoreLaserModule&> ActivateLaserEvent;
    static inline Event<CoreLaserModule&> DeactivateLaserEvent;
    // The beam has landed on the core.
    static inline Event<CoreLaserModule&> StartHitLaserModuleCoreEvent;
    // The emitter now counts as holding the core.
    static inline Event<CoreLaserModule&> ActivateLaserModuleCoreEvent;
    // The beam has left the core or gone out.
    static inline Event<CoreLaserModule&> EndHitLaserModuleCoreEvent;

    bool Activate = false;
    bool ActivateOnGlitch = true;
    bool GlitchCanActivateOnli = false;

    Ref<Object> RayObject;  // the beam goes along its y axis
    Ref<Line> LineRay, WhiteLine;
    Ref<Object> collider, Collider2;
    Ref<CapsuleCollider> Capsule, Capsule2;
    Ref<Object> Sparc, FlareObject;
    Ref<Flare> flare, ColorMeshFlare;
    Ref<Renderer> RendererColorMesh;

    // The mark becomes a child of what it burns, and is lost if that is destroyed.
    Ref<Object> MeshBurn;
    Ref<MeshRenderer> BurnMeshFilter;
    Asset<Mesh> BoxExplodeMesh, SphereExplodeMesh, PyramidExplodeMesh;

    Ref<Object> ExplodeObject;
    Ref<PublicShakeEvent> publicShakeEvent;
    Ref<PlaySound> playSound;

    static void Describe(Schema<CoreLaserModule>& s);

    // Brings the shell in line with Activate.
    void SwitchRendererColorMesh();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnContact(const Contact& contact) override;
    void OnLose();

    void Shine();
    void ShowImpact(const std::optional<RayHit>& hit);
    void RestOn(Object* target);
    void Mark(Object* target);
    void HoldCore(bool holding);
    void Dwell(Object& target);
    void Hum(bool on);
    Routine FadeShell(bool on);

    Ref<Object> PrevTransform;
    float TimeLeft = 0;  // how long the beam has rested on it
    bool PrevActivate = false, startActivate = false;
    bool bOnActivate = false;  // holding the core
    RoutineHandle IEnumeratorswitchRendererColorMesh;
};

}  // namespace game
