// Layers that give a little under the finger or with the device's tilt, and so seem to have depth.

#include "avatar/input_manager.h"
#include "core/device_tilt.h"
#include "core/easing.h"

namespace game {
namespace {

// Goes along with a drag, as far as MaxDelta from the world's middle, and drifts back when it is let go.
class RotateParalax final : public Component {
public:
    float OffsetSpeed = 0;  // world units a pixel
    float MaxDelta = 0;
    float ReturnSpeed = 2;

    static void Describe(Schema<RotateParalax>& s) {
        s.Field("OffsetSpeed", &RotateParalax::OffsetSpeed);
        s.Field("MaxDelta", &RotateParalax::MaxDelta);
        s.Field("ReturnSpeed", &RotateParalax::ReturnSpeed);
    }

private:
    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, [this] { Stop(IEReturn); });
        Listen(InputManager::InputContinuesEvent, &RotateParalax::Drag);
        Listen(InputManager::InputEndedEvent, [this] {
            Restart(IEReturn,
                    Ease(Ref(Self()), &Object::Position, &Object::SetPosition,
                         Vec3(0, 0, Self().Position().z), ReturnSpeed, Ends::Within(kEaseTolerance)));
        });
    }

    void Drag(const InputManager::InputEventArgs& touch) {
        const Vec3 position = Self().Position();
        const Vec2 dragged = position + (touch.CurrentPosition - touch.OldPosition) * OffsetSpeed;
        Self().SetPosition(Flat(glm::clamp(dragged, -MaxDelta, MaxDelta), position.z));
    }

    RoutineHandle IEReturn;
};

// Only a change of tilt moves it sideways; held still, it drifts back.
class GyroBackground final : public Component {
public:
    float Koef = 0;      // world units for a whole tilt
    float KoefLerp = 0;  // the rate of the drift

    static void Describe(Schema<GyroBackground>& s) {
        s.Field("Koef", &GyroBackground::Koef);
        s.Field("KoefLerp", &GyroBackground::KoefLerp);
    }

private:
    void OnFrame() override {
        const float tilt = SidewaysTilt();
        CurPosX += (tilt - std::exchange(PrevAptitudeX, tilt)) * Koef;
        CurPosX = Lerp(CurPosX, 0, Time::Delta() * KoefLerp);
        const Vec3 position = Self().LocalPosition();
        Self().SetLocalPosition({CurPosX, position.y, position.z});
    }

    float PrevAptitudeX = 0;
    float CurPosX = 0;
};

const Registered<RotateParalax, GyroBackground> types;

}  // namespace
}  // namespace game
