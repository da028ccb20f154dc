// Volumes that destroy the modules entering them. Their layer decides what can enter.

#include "core/game_manager.h"
#include "core/progress/exp_manager.h"

namespace game {
namespace {

void Shatter(Object& module) {
    if (GameManager* hub = GameManager::Instance) hub->InstanciateExplode(&module, hub->NormalColor);
    module.SetActive(false);
}

// Earns the player nothing.
class Sweeper : public Component {
    void OnTriggerEnter(Collider& other) override { Shatter(other.Self()); }
};

class TriggerDestroyRegularModules final : public Sweeper {};
class DisableBlackModule final : public Sweeper {};

// A bomb's blast. What it breaks is credited when it goes out, and breaking nothing is a report too.
class ModuleExplodeMesh final : public Component {
    void OnTriggerEnter(Collider& other) override {
        Object& module = other.Self();
        if (module.Layer() != Layers::kRegular && module.Layer() != Layers::kStrengthened) return;
        hits += module.Layer() == Layers::kStrengthened ? 2 : 1;
        Shatter(module);
    }

    void OnDisable() override {
        const int earned = std::exchange(hits, 0);
        if (!GameManager::Instance) return;
        GameManager::Instance->IncrementDataDestroyed(earned);
        ExpManager::AddRecEXP(static_cast<float>(earned));
    }

    int hits = 0;
};

const Registered<TriggerDestroyRegularModules, DisableBlackModule, ModuleExplodeMesh> types;

}  // namespace
}  // namespace game
