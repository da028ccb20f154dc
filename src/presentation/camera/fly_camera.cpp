/*
 * Flies a camera by mouse and keys: each frame turns it first and then moves it along the new
 * heading, at a speed that grows while shift is held.
 */
#include "core/game.h"

namespace game {
namespace {

// For looking around a scene: the mouse turns, WASD flies, shift gathers speed and space holds the height.
class FlyCamera final : public Component {
public:
    float mainSpeed = 100;
    float shiftAdd = 250;
    float maxShift = 1000;
    float camSens = 0.25f;  // degrees a pixel

    static void Describe(Schema<FlyCamera>& s) {
        s.Field("mainSpeed", &FlyCamera::mainSpeed);
        s.Field("shiftAdd", &FlyCamera::shiftAdd);
        s.Field("maxShift", &FlyCamera::maxShift);
        s.Field("camSens", &FlyCamera::camSens);
    }

private:
    static constexpr float kLongestRun = 1000;

    void OnFrame() override {
        // The exchange returns the last frame's pointer and stores this one. At 0.25, a move of 40
        // pixels turns 10 degrees.
        const Vec2 turn = (Input::Pointer() - std::exchange(lastMouse, Input::Pointer())) * camSens;
        const Vec3 angles = Self().Euler();
        Self().SetEuler({angles.x - turn.y, angles.y + turn.x, 0});

        Vec3 step = Self().Rotation() * Velocity() * Time::Delta();
        // Zeroed after the rotation, so the world's height holds even when looking down.
        if (Input::Held(Key::Space)) step.y = 0;
        Self().Move(step);
    }

    Vec3 Velocity() {
        const Vec3 direction(Input::Held(Key::D) - Input::Held(Key::A), 0,
                             Input::Held(Key::W) - Input::Held(Key::S));
        if (Input::Held(Key::Shift)) {
            totalRun += Time::Delta();
            // Limits each axis by itself. From a run of 1, the default 1000 is reached after three
            // seconds: 4 * 250.
            return glm::clamp(direction * totalRun * shiftAdd, -maxShift, maxShift);
        }
        // Without shift the run halves every frame, down to 1.
        totalRun = Clamp(totalRun / 2, 1, kLongestRun);
        return direction * mainSpeed;
    }

    Vec2 lastMouse{255};
    float totalRun = 1;
};

const Registered<FlyCamera> types;

}  // namespace
}  // namespace game
