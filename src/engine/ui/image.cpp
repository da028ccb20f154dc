/*
 * Draws a picture in its widget's area in one of three ways: as a sector for turning fills, as a
 * single quad, or as nine slices when a border is set. FilledPart gives the visible rectangle for
 * straight fills, and the quad and the slices cut their texture coordinates to match, so a partial
 * fill crops the picture instead of squeezing it. Covers samples the same picture for touches.
 */
#include "engine/ui/image.h"

namespace engine {
namespace {

const Registered<Image> types;

// The area must have a size on both axes, or this divides by zero.
Vec2 FractionOf(const Rect& area, Vec2 point) { return (point - area.min) / area.Size(); }

// Draws as much of a stretched part of a picture as lies within `shown`.
void DrawSlice(DrawList& list, const AtlasRegion& region, const Rect& area, const Rect& part,
               const Rect& shown, Paint paint) {
    const Rect crop{glm::max(area.min, shown.min), glm::min(area.max, shown.max)};
    // The crop lies within the area, so this also keeps a flat area from reaching FractionOf.
    if (crop.Size().x <= 0 || crop.Size().y <= 0 || paint.color.a <= 0) return;
    auto vertex = list.Strip(region.page, 2).begin();
    for (const Vec2& point :
         {crop.min, Vec2(crop.min.x, crop.max.y), Vec2(crop.max.x, crop.min.y), crop.max}) {
        *vertex++ = {list.ToScreen(point), region.At(part.min + part.Size() * FractionOf(area, point)),
                     paint.Premultiplied()};
    }
}

}  // namespace

void Image::Describe(Schema<Image>& s) {
    s.Inherit<Graphic>();
    s.Field("picture", &Image::picture);
    s.Property("fill", &Image::Fill, &Image::SetFill);
    s.Field("towards", &Image::towards);
    s.Field("startAngle", &Image::startAngle);
    s.Field("border", &Image::border);
    s.Field("hitAlpha", &Image::hitAlpha);
    s.Shorthand("picture");
}

bool Image::Covers(Vec2 point) const {
    return hitAlpha <= 0 || Shown().OpacityAt(FractionOf(GetWidget().Area(), point)) >= hitAlpha;
}

void Image::Draw(DrawList& list, Color tint) const {
    const Rect area = GetWidget().Area();
    const Paint paint(color * tint, additive);
    if (towards == Towards::Clockwise || towards == Towards::Anticlockwise) {
        // A quarter fill sweeps 90 degrees; the sign gives the direction.
        list.Sector(Shown(), area, paint, startAngle, fill_ * (towards == Towards::Clockwise ? 360 : -360));
    } else if (border == Vec2(0)) {
        const Rect shown = FilledPart(area);
        if (shown.Size().x <= 0 || shown.Size().y <= 0) return;
        list.Quad(Shown(), shown, paint, {FractionOf(area, shown.min), FractionOf(area, shown.max)});
    } else {
        DrawSlices(list, area, paint);
    }
}

Rect Image::FilledPart(const Rect& area) const {
    // At width 200 and fill 0.3, 140 is empty: Right keeps the first 60, Left the last 60.
    const Vec2 empty = area.Size() * (1 - fill_);
    Rect part = area;
    if (towards == Towards::Right) part.max.x -= empty.x;
    if (towards == Towards::Left) part.min.x += empty.x;
    if (towards == Towards::Up) part.max.y -= empty.y;
    if (towards == Towards::Down) part.min.y += empty.y;
    return part;
}

void Image::DrawSlices(DrawList& list, const Rect& area, Paint paint) const {
    // Opposite corners must not overlap: a border of 40 in a width of 60 becomes 30, and DrawSlice
    // drops the flat middle.
    const Vec2 corner = glm::min(border, area.Size() / 2.0f);
    // Taken from the full border, so a corner that had to shrink still shows its whole source: 24
    // of a picture 96 wide is 0.25.
    const Vec2 sourceCorner = border / Shown().Size();
    const std::array cuts{area.min, area.min + corner, area.max - corner, area.max};
    const std::array sourceCuts{Vec2(0), sourceCorner, 1.0f - sourceCorner, Vec2(1)};
    const Rect shown = FilledPart(area);
    // One raster for all nine, or an outline would change its weight at the corners.
    const AtlasRegion& region = Shown().RasterFor(list.PixelSize()).region;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawSlice(list, region, slice(cuts), slice(sourceCuts), shown, paint);
        }
    }
}

}  // namespace engine
