/*
 * Draws a shape as a path in screen space. Draw works out how many corners the outline needs at
 * its present size on screen, then has Trace lay one path per dash into a Pen, which glows, fills
 * and strokes it. Places on the outline are shares from 0 to 1 until Trace turns them into corner
 * numbers. CornerCount and Corner both test the rectangle first, so it overrides the number of
 * sides.
 */
#include "engine/graphics/renderers/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/pictures/pen.h"

namespace engine {
namespace {

const Registered<Shape> types;

// A circle of r pixels strays less than a fifth of a pixel from a polygon of this many times √r sides.
constexpr float kSidesPerRootPixel = 5;
constexpr int kFewestSides = 12;
constexpr int kMostSides = 160;

}  // namespace

void Shape::Describe(Schema<Shape>& s) {
    s.Inherit<Renderer>();
    s.Field("radius", &Shape::radius);
    s.Field("sides", &Shape::sides);
    s.Field("rectangle", &Shape::rectangle);
    s.Field("width", &Shape::width);
    s.Field("fill", &Shape::fill);
    s.Field("glow", &Shape::glow);
    s.Field("arc", &Shape::arc);
    s.Field("dashes", &Shape::dashes);
    s.Field("gap", &Shape::gap);
    s.Field("facesCamera", &Shape::facesCamera);
}

int Shape::CornerCount(float pixelRadius) const {
    if (rectangle != Vec2(0)) return 4;
    if (sides >= 3) return sides;
    // A radius of 100 pixels gets 5 * 10 = 50 sides. Below about 6 pixels the floor of 12 holds,
    // above 1024 the cap of 160.
    return std::clamp(int(kSidesPerRootPixel * std::sqrt(pixelRadius)), kFewestSides, kMostSides);
}

Vec2 Shape::Corner(int index, int count) const {
    constexpr Vec2 kSquare[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    // Clockwise from the top left. The index wraps because Trace also asks for the corner after
    // the last.
    if (rectangle != Vec2(0)) return kSquare[index % 4] * rectangle;
    const float angle = 2 * kPi * float(index) / float(count);
    // Sine for x and cosine for y put corner 0 at the top and go clockwise: of four corners,
    // number 1 is at (radius, 0).
    return Vec2(std::sin(angle), std::cos(angle)) * radius;
}

// The outline between two shares of the way round.
Pen& Shape::Trace(const DrawList& list, int corners, float from, float to, float pixelWidth) const {
    Pen& pen = Pen::Begin();
    const auto add = [&](float place) {
        const int index = int(place);
        const Vec2 point = glm::mix(Corner(index, corners), Corner(index + 1, corners), place - float(index));
        pen.Add({list.ToScreen(point), pixelWidth, Tinted(color)});
    };
    const float first = from * float(corners);
    const float last = to * float(corners);
    add(first);
    // Starts past `first` and stops short of `last`, which are added by themselves. With four
    // corners, 0.125 to 0.625 gives the places 0.5, 1, 2 and 2.5.
    for (float place = std::floor(first) + 1; place < last; ++place) add(place);
    add(last);
    if (to - from >= 1) pen.Close();
    return pen;
}

void Shape::Draw(DrawList& list, const Camera* camera) {
    const float share = std::min(arc, 1.0f) * inherited.revealed;
    Color inside = Tinted(color);
    if (share <= 0 || inside.a <= 0) return;
    // Only after the early return, so that a shape with no fill still gets its outline.
    inside.a *= fill;

    list.SetTransform(facesCamera ? ToScreenFacing(*camera) : ToScreen(*camera));
    const int corners = CornerCount(std::abs(radius) * list.PixelSize());
    const float unit = camera->PixelsPerUnit();
    const int pieces = std::max(dashes, 1);
    // Four dashes with a gap of 0.4 are 0.6 / 4 = 0.15 long and start at 0, 0.25, 0.5 and 0.75.
    const float length = (dashes > 0 ? 1 - gap : 1) / float(pieces);

    for (int piece = 0; piece < pieces; ++piece) {
        const float from = float(piece) / float(pieces);
        // A partial share cuts dashes off rather than squeezing them: at 0.3 the second of four
        // runs from 0.25 to 0.3 and the rest are skipped.
        if (from >= share) break;
        Pen& pen = Trace(list, corners, from, std::min(from + length, share), width * unit);
        pen.Glow(list, glow * unit, fill >= 1 ? 0 : pen.Inradius());
        if (fill > 0) pen.Fill(list, {inside, additive});
        if (width > 0) pen.Stroke(list, additive);
    }
}

}  // namespace engine
