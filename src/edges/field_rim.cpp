// Shows the field's left and right sides where nothing else does: in a level without walls, on a screen wider
// than the field, the avatar would otherwise vanish in the middle of the screen and come back on the far
// side.

#include "core/game.h"
#include "core/view.h"

namespace game {
namespace {

class FieldRim final : public Component {
public:
    Ref<Object> Left, Right;
    float Width = 0.03f;

    static void Describe(Schema<FieldRim>& s) {
        s.Field("Left", &FieldRim::Left).Required();
        s.Field("Right", &FieldRim::Right).Required();
        s.Field("Width", &FieldRim::Width);
    }

private:
    void OnFirstFrame() override {
        Draw();
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &FieldRim::Draw);
    }

    void Draw() {
        const Vec2 field = FieldHalfExtents();
        const Vec3 middle = RequireCamera().Self().Position();
        const bool inView = field.x < RequireCamera().HalfExtents().x;
        for (const auto& [side, sign] : {std::pair{Left, -1.0f}, {Right, 1.0f}}) {
            side->SetActive(inView);
            side->SetPosition({middle.x + sign * field.x, middle.y, side->Position().z});
            side->SetLocalScale({Width, 2 * field.y, 1});
        }
    }
};

const Registered<FieldRim> types;

}  // namespace
}  // namespace game
