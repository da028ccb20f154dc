#pragma once

// The volume around a burning avatar, which destroys the modules that it passes through. They are counted
// together when the fire goes out.

#include "avatar/module_damage.h"

namespace game {

class Vureru;

class FireTrigger final : public Component {
public:
    static inline Event<Object&> ModuleDestroyedEvent;

    Ref<Vureru> G;
    float NormalRadius = 0.1f, UpgradedRadius = 0.2f;

    static void Describe(Schema<FireTrigger>& s);

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { burnt.Report(); }

    Spoils burnt;
};

}  // namespace game
