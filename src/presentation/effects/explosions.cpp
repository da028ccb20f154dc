/*
 * Dresses a breaking module in the mesh and tint handed to it, and bursts a shell when the next
 * level panel starts to hide. The shell destroys its own object on being disabled, whereas a
 * MeshExplode can be dressed again through Init.
 */
#include "presentation/effects/explosions.h"

#include "core/animator_driver.h"
#include "interface/level/next_level_panel.h"

namespace game {
namespace {

// A shell that bursts as the level is hidden. It is never used twice.
class BonuseCoreMeshExplode final : public AnimatorDriver {
    void OnEnable() override { Listen(NextLevelPanelEvents::StartHideEvent, &BonuseCoreMeshExplode::Run); }
    void OnDisable() override { Self().Destroy(); }
};

const Registered<MeshExplode, ExplodeEvent, BonuseCoreMeshExplode> types;

}  // namespace

void MeshExplode::Describe(Schema<MeshExplode>& s) {
    s.Field("MF1", &MeshExplode::MF1);
    s.Field("MF2", &MeshExplode::MF2);
    s.Field("renderer1", &MeshExplode::renderer1);
    s.Field("renderer2", &MeshExplode::renderer2);
}

// None of the four references is required. An empty one is skipped and the others still get their
// mesh or colour.
void MeshExplode::Init(Asset<Mesh> mesh, Color color) {
    for (MeshRenderer* holder : {MF1, MF2}) {
        if (holder) holder->mesh = mesh;
    }
    for (Renderer* renderer : {renderer1, renderer2}) {
        if (renderer) renderer->color = color;
    }
}

}  // namespace game
