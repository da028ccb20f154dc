/*
 * Spins a ray steadily about its module and lets a drag turn it further. Each frame it moves to
 * the module's position, and it ends when the module is gone or inactive or the game is lost.
 * SetPArentModule must be called before the first frame, because a ray without a module ends
 * itself.
 */
#include "edges/laser_ray.h"

#include "core/game_manager.h"
#include "core/view.h"

namespace game {
namespace {

const Registered<LaserRay> types;

// The ray runs a little ahead of the finger.
constexpr float kDragDegreesPerRadian = 58;

}  // namespace

void LaserRay::Describe(Schema<LaserRay>& s) {
    s.Field("RotationSpeed", &LaserRay::RotationSpeed);
    s.Field("AngleKoefficient", &LaserRay::AngleKoefficient);
    s.Hook("End", &LaserRay::End);
}

void LaserRay::SetPArentModule(Object& module) {
    ParentModule = module;
    Clockwise = Random::Range(0, 2) == 1;
}

void LaserRay::OnEnable() {
    Listen(InputManager::InputContinuesEvent, &LaserRay::Drag);
    Listen(GameManager::LoseEvent, &LaserRay::End);
}

void LaserRay::OnFrame() {
    if (!ParentModule || !ParentModule->IsActive()) return End();
    Self().RotateInWorld(AboutZ((Clockwise ? -RotationSpeed : RotationSpeed) * Time::Delta()));
    Self().SetPosition(ParentModule->Position());
}

void LaserRay::Drag(const InputManager::InputEventArgs& move) {
    const Vec3 pivot = RequireCamera().WorldToScreen(Self().Position());
    const float turn =
        SignedAngle(move.OldPosition - pivot, move.CurrentPosition - pivot) * kRadiansPerDegree;
    // The factors make about 1.012, so a drag of 90 degrees turns the ray 91.1 when
    // AngleKoefficient is 1.
    Self().RotateInWorld(AboutZ(turn * kDragDegreesPerRadian * AngleKoefficient));
}

}  // namespace game
