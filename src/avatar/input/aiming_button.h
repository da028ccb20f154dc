#pragma once

// The stick shown while a stop module holds the avatar: dragging it aims, and letting go fires. Swipes turn
// nothing for as long as it is held.

#include "core/game.h"

namespace game {

class PublicReturnToLocalCenter;

class AimingButton final : public Component {
public:
    // With the knob's offset from the centre.
    static inline Event<Vec2> DragEvent;
    static inline Event<Vec2> EndDragEvent;

    Ref<Widget> CenterSegment;  // the knob
    Ref<PublicReturnToLocalCenter> publicReturnToLocalCenter;
    float maxRadius = 70;

    static void Describe(Schema<AimingButton>& s);

    void StartDrag();
    void Drag();
    void EndDrag();

private:
    void OnDisable() override;

    Vec2 Center{0};
    Vec2 OffsetPos{0};
    bool bDragging = false;
};

}  // namespace game
