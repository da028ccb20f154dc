// Text that stands in the scene instead of on a canvas. It is measured like a canvas, 192 to the world
// unit, so that a size reads the same in both under a camera of size 5.
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/text/lettering.h"

namespace engine {

class WorldText final : public Drawable, public Lettering {
public:
    Color color;
    bool additive = false;
    Vec2 box{0};  // Centred on the object; a side of zero sets no limit.

    static void Describe(Schema<WorldText>& s);

private:
    Rect Box() const override { return {-box / 2.0f, box / 2.0f}; }
    void Draw(DrawList& list, const Camera* camera) override;
};

}  // namespace engine
