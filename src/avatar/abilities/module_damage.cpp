#include "avatar/module_damage.h"

#include "core/game_manager.h"
#include "core/progress/exp_manager.h"

namespace game {

void Weaken(Object& module) {
    module.SetLayer(Layers::kRegular);
    if (auto* renderer = module.Get<MeshRenderer>()) renderer->mesh = GameManager::Instance->RegularMesh;
}

bool Strike(Object& module, Color color) {
    GameManager::Instance->InstanciateExplode(&module, color);
    const bool survives = module.Layer() == Layers::kStrengthened;
    survives ? Weaken(module) : module.SetActive(false);
    return !survives;
}

// The hub may be gone already when a scene is taken down, and fights have none.
void Spoils::Report() {
    const int modules = std::exchange(modules_, 0);
    ExpManager::AddRecEXP(static_cast<float>(modules) * ExpManager::RegularModulecost);
    if (GameManager::Instance) GameManager::Instance->IncrementDataDestroyed(modules);
}

}  // namespace game
