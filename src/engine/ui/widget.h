// A rectangle of the interface, in canvas units. Its anchors mark a point or a part of the nearest widget
// above it; its pivot stands `At()` from there, and is the object's own position, so moving the object
// and moving the widget are the same thing. Until it is given a size it is as large as its parent.
// Every change takes effect at once, in the whole subtree.
#pragma once

#include "engine/data/schema.h"

namespace engine {

// Fractions of the parent. In data: a Spot; fill, fill-x, fill-y, fill-top, fill-bottom, fill-left or
// fill-right; or [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors FromData(const Node& node);
};

class Widget final : public Component {
public:
    // These three hold for the whole subtree.
    float opacity = 1;
    bool touchable = true;  // Touches pass through it when false.
    bool mask = false;      // Nothing shows, or can be touched, outside this rectangle.

    // A button's answer to a press. It changes the picture only, so it never fights an animation.
    struct Feedback {
        Color tint;
        float scale = 1;
    } feedback;

    static void Describe(Schema<Widget>& s);

    Vec2 At() const { return Vec2(Self().LocalPosition()) - anchorPoint_; }
    void SetAt(Vec2 at);

    // How much larger it is than the space between its anchors: simply its size, if they are one point.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);

    // These keep At() and SizeDelta(), so the rectangle moves.
    Anchors GetAnchors() const { return anchors_; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    // The bottom-left and top-right corners, each from its own anchor.
    Vec2 OffsetMin() const { return At() - SizeDelta() * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size_; }
    // In the object's own space.
    Rect Area() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
    // In logical pixels; the widget must be on a canvas.
    Vec2 ScreenCentre() const;
    Vec2 ScreenToLocal(Vec2 point) const;

private:
    // Laid out before anything wakes, hidden or not, since others read positions as they do.
    void Validate() override { LayOut(); }
    // A canvas's own is laid out again for a screen of another shape, and with it all below.
    void OnEnable() override;

    void LayOut();
    static void LayOutBelow(const Object& object);

    Anchors anchors_;
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    bool sized_ = false;

    Vec2 parentSize_{0};
    Vec2 anchorPoint_{0};
    Vec2 size_{0};
};

}  // namespace engine
