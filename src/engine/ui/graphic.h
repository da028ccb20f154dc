// What a widget shows: an Image or a Text. It is also what a finger lands on, if it is a touch target;
// unless told otherwise, it is one exactly when its object handles pointer events.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/widget.h"

namespace engine {

class Graphic : public Component {
public:
    Color color;
    bool additive = false;

    static void Describe(Schema<Graphic>& s);

    Widget& GetWidget() const { return Own<Widget>(); }
    bool IsTouchTarget() const;
    void SetTouchTarget(bool target) { touchTarget_ = target; }

    // Both in the object's own space; the point lies within the widget.
    virtual bool Covers(Vec2 /*point*/) const { return true; }
    virtual void Draw(DrawList& list, Color tint) const = 0;

private:
    std::optional<bool> touchTarget_;
};

}  // namespace engine
