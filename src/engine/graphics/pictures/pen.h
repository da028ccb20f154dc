// Draws paths as smooth-edged geometry, which stays crisp at any size and touches only the pixels it
// inks. Points and widths are in logical screen pixels. One pen serves every renderer: it is only
// scratch memory between Begin and the drawing calls.
#pragma once

#include <limits>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

class Pen {
public:
    struct Point {
        Vec2 at;
        float width;
        Color color;
    };

    // The shared pen, with an empty path.
    static Pen& Begin();

    void Add(const Point& point);
    void Close();

    // How far the nearest side of a closed convex path is from its middle.
    float Inradius() const;

    // The path itself, at a fraction of its width and blended toward white.
    void Stroke(DrawList& list, bool additive, float widthScale = 1, float whiteness = 0);
    // The inside of a closed convex path.
    void Fill(DrawList& list, Paint paint);
    // Light that fades out `reach` beyond the path's widest point, and less far where it is narrower.
    // Inside a closed convex path it goes no further than `inwardLimit`.
    void Glow(DrawList& list, float reach, float inwardLimit = std::numeric_limits<float>::max());

private:
    // A direction from a point across the path, lengthened at corners so that the sides stay parallel.
    struct Rib {
        const Point* point;
        Vec2 across;
    };

    bool HasSegments() const { return points_.size() >= 2; }
    Vec2 Heading(int segment) const;
    float LeftIsOutside() const;
    bool TurnsGently() const;
    void BuildRibs(float side, bool rounded);
    template <class Across>
    void Band(DrawList& list, int page, Across across) const;

    std::vector<Point> points_;
    std::vector<Rib> ribs_;
    bool closed_ = false;
};

}  // namespace engine
