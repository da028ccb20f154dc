// A circle, regular polygon or rectangle in its object's xy plane: outlined, filled, glowing, or only
// an arc of it. Scaling the object changes its extent but not its outline's width or its glow, so a
// wave stays thin as it grows and a stretched bar glows evenly. It costs only the pixels it inks.
#pragma once

#include "engine/graphics/renderers/renderer.h"

namespace engine {

class Pen;

class Shape final : public Renderer {
public:
    float radius = 0.5f;
    int sides = 0;        // 0 for a circle; a polygon has a corner at the top
    Vec2 rectangle{0};    // when set, the shape is a rectangle of this size instead
    float width = 0.02f;  // of the outline, in world units
    float fill = 0;       // opacity of the inside
    float glow = 0;       // how far light spreads from the outline, in world units
    float arc = 1;        // share of the outline drawn, clockwise from the top
    int dashes = 0;
    float gap = 0.4f;          // share of each dash that is left out
    bool facesCamera = false;  // upright and square on, however its object turns

    static void Describe(Schema<Shape>& s);

    void Draw(DrawList& list, const Camera* camera) override;

private:
    int CornerCount(float pixelRadius) const;
    Vec2 Corner(int index, int count) const;
    Pen& Trace(const DrawList& list, int corners, float from, float to, float pixelWidth) const;
};

}  // namespace engine
