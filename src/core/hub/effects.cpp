// The hub's effects. Break-ups and flares come by the dozen, so they are pooled: each hides itself when it
// is over, which frees its slot. The rest are copied as needed.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "edges/edges_explode.h"
#include "edges/laser_ray.h"
#include "presentation/effects/explosions.h"

namespace game {
namespace {

// Pooled copies wait here, inactive, until an effect gives them a real position.
constexpr Vec3 kOutOfSight{999, 999, 999};
// Relative to the module's own local scale: one scaled 0.5 breaks up at 0.6.
constexpr float kExplodeScale = 1.2f;
// Electric clones break so many modules at once that fewer are shown breaking.
constexpr int kCrowdedPoolLimit = 5;

// Copies are hidden at once because FirstFree takes an inactive slot for a free one. Without an
// original the pool is left as it was.
void Fill(std::span<Ref<Object>> pool, const Object* original) {
    if (!original) return;
    for (Ref<Object>& slot : pool) {
        slot = original->Copy(kOutOfSight, kNoRotation);
        slot->SetActive(false);
    }
}

// A slot is lost for good when the parent that adopted it is destroyed.
Object* FirstFree(std::span<const Ref<Object>> pool) {
    // The null test must come first, as a slot may hold no object to ask.
    const auto free = std::ranges::find_if(pool, [](Object* slot) { return slot && !slot->IsActive(); });
    return free == pool.end() ? nullptr : free->Get();
}

}  // namespace

void GameManager::PrepareEffects() {
    if (!MeshTriggerLaserField) MeshTriggerLaserField = Object::FindByName("BoxTriggerLaserField");
    if (!MeshLaserRay) MeshLaserRay = Object::FindByName("LaserRay");
    Fill(MeshExplodeMass, meshExplode);
    Fill(MeshEasyExplodeMass, MeshEasyExplode);
    Fill(Flares, FlareExplode);
}

// The lower limit applies while there are clones and the electric glitch is on. Either can begin
// first, so each handler checks the other condition. With two electric clones, the first death
// leaves one and the limit stays at 5; the second brings back kPoolSize.
void GameManager::ListenForPoolLimit() {
    Listen(Vureru::CreateCloneEvent, [this] {
        ++Clones;
        if (bGlirchElectric) MaxExplodesNum = kCrowdedPoolLimit;
    });
    Listen(Vureru::CloneGlitchDiedEvent, [this] {
        --Clones;
        if (Clones <= 0 || !bGlirchElectric) MaxExplodesNum = kPoolSize;
    });
    Listen(Vureru::EnabledElectricGlitchEvent, [this] {
        bGlirchElectric = true;
        if (Clones > 0) MaxExplodesNum = kCrowdedPoolLimit;
    });
    Listen(Vureru::DisaledElectricGlitchEvent, [this] {
        bGlirchElectric = false;
        MaxExplodesNum = kPoolSize;
    });
}

// Searches the whole pool: MaxExplodesNum does not apply here.
Object* GameManager::InstanciateExplode(Object* module, Color color) {
    return Explode(MeshExplodeMass, module, color);
}

Object* GameManager::InstanciateEasyExplode(Object* module, Color color) {
    // The clamp keeps first() within the pool whatever number data has set. At a limit of 5 only
    // slots 0 to 4 are searched, while effects already running in later slots play on.
    return Explode(std::span(MeshEasyExplodeMass).first(std::clamp(MaxExplodesNum, 0, kPoolSize)), module,
                   color);
}

// Returns null when there is no module or no free slot, so a caller must be ready for no effect at
// all.
Object* GameManager::Explode(std::span<const Ref<Object>> pool, Object* module, Color color) const {
    Object* effect = module ? FirstFree(pool) : nullptr;
    if (!effect) return nullptr;
    MeshExplode* shards = effect->Get<MeshExplode>();
    if (const Asset<Mesh> mesh = ExplodeMeshFor(*module); mesh && shards) shards->Init(mesh, color);

    // One that was hidden along with its parent wakes as soon as it is adopted.
    effect->SetParent(module->Parent());
    // Rotation and scale are relative to the parent, so they have to follow SetParent to match the
    // module's own.
    effect->SetLocalRotation(module->LocalRotation());
    effect->SetLocalScale(module->LocalScale() * kExplodeScale);
    effect->SetPosition(module->Position());
    // This also marks the slot as taken, until the effect hides itself.
    effect->SetActive(true);
    return effect;
}

// The first match wins, so a name with both "Box" and "Sphere" in it gets the box mesh.
Asset<Mesh> GameManager::ExplodeMeshFor(const Object& module) const {
    const std::string& name = module.Name();
    if (Contains(name, "Box") || Contains(name, "Cube")) return BoxExplodeMesh;
    if (Contains(name, "Sphere")) return SphereExplodeMesh;
    if (Contains(name, "Pyramid")) return PyramidExplodeMesh;
    return nullptr;
}

// A flare is placed but not adopted, so its slot does not depend on the life of the module's
// parent.
Object* GameManager::InstanciateFlare(Object& module) {
    Object* flare = FirstFree(Flares);
    if (!flare) return nullptr;
    flare->SetPosition(module.Position());
    flare->SetActive(true);
    return flare;
}

void GameManager::InstanciateEdgeExplode(Vec3 position, float angle, Color color) {
    if (!edgesExplode) return;
    Object& burst = edgesExplode->Copy(position, AboutZ(angle));
    if (auto* look = burst.Get<EdgesExplode>()) look->SetColor(color);
    burst.SetActive(true);
}

void GameManager::InstanciateTriggerLaserField(Object& module) {
    if (!MeshTriggerLaserField) return;
    Object& field = MeshTriggerLaserField->Copy(module.Position(), kNoRotation);
    field.SetParent(&module);
    // The copy was made unrotated in the world. Clearing the local rotation after adoption turns
    // the field with its module.
    field.SetLocalRotation(kNoRotation);
    field.SetActive(true);
}

void GameManager::InstanciateLaserRay(Object& module) {
    if (!MeshLaserRay) return;
    Object& copy = MeshLaserRay->Copy(module.Position(), kNoRotation);
    // The ray learns its module before it is activated.
    if (auto* ray = copy.Get<LaserRay>()) ray->SetPArentModule(module);
    copy.SetActive(true);
}

}  // namespace game
