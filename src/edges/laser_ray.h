#pragma once

#include "avatar/input_manager.h"
#include "core/game.h"

namespace game {

// A ray that turns about the module that released it, slowly by itself and faster under a finger. It lasts
// until that module is gone or the attempt is lost.
class LaserRay final : public Component {
public:
    float RotationSpeed = 20;
    float AngleKoefficient = 1;

    static void Describe(Schema<LaserRay>& s);

    // Also picks the direction of the turn at random.
    void SetPArentModule(Object& module);
    void End() { Self().Destroy(); }

private:
    void OnEnable() override;
    void OnFrame() override;
    void Drag(const InputManager::InputEventArgs& move);

    Ref<Object> ParentModule;
    bool Clockwise = false;
};

}  // namespace game
