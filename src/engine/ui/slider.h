// Chooses a number by where a finger is along its widget's width.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Slider final : public PointerHandler {
public:
    float value = 0;
    float min = 0;
    float max = 1;
    float step = 0;  // Zero for any value between.
    Ref<Image> fill;
    Ref<Widget> handle;  // A child, anchored at the centre.
    Action changed;      // When the player has moved it.

    static void Describe(Schema<Slider>& s);

private:
    void OnLateFrame() override;
    void OnPointerDown(Vec2 screenPoint) override { MoveTo(screenPoint); }
    void OnDrag(Vec2 screenPoint) override { MoveTo(screenPoint); }

    void MoveTo(Vec2 screenPoint);
};

}  // namespace engine
