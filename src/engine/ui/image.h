// A picture stretched over its widget, or a plain rectangle if it has none. It can show only a part of
// itself, as a bar or a dial does, and keep its corners unstretched, as a panel does.
#pragma once

#include "engine/data/asset.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    // The way the shown part grows.
    enum class Towards { Right, Left, Up, Down, Clockwise, Anticlockwise };
    friend constexpr auto NamesOf(Towards) { return "right left up down clockwise anticlockwise"; }

    Asset<Picture> picture;
    Towards towards = Towards::Right;
    float startAngle = 0;  // Of a turning fill, in degrees clockwise from the top.
    Vec2 border{0};        // The size of the picture's corners, which are not stretched.
    float hitAlpha = 0;    // Touches pass through where the picture is fainter than this.

    static void Describe(Schema<Image>& s);

    float Fill() const { return fill_; }
    void SetFill(float fill) { fill_ = Clamp01(fill); }

private:
    bool Covers(Vec2 point) const override;
    void Draw(DrawList& list, Color tint) const override;

    const Picture& Shown() const { return picture ? *picture : Picture::White(); }
    Rect FilledPart(const Rect& area) const;
    void DrawSlices(DrawList& list, const Rect& area, Paint paint) const;

    float fill_ = 1;
};

}  // namespace engine
