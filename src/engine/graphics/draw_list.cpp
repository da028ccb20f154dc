/*
 * Appends triangles, mesh instances and state changes to arrays that are meant to be replayed in
 * order. Quads and sectors become screen positions as they are added, so SetTransform has to come
 * before them and a later change leaves them alone. Draws join the last command when it matches
 * and otherwise start a new one, which keeps the order intact. Reset fixes the scales for the
 * frame and clears what the last one left. Dress rewrites the colours of what is already stored,
 * and ShadedPixels walks the finished commands to add up areas.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/meshes/material.h"
#include "engine/graphics/meshes/mesh.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

// Where a ray from the centre of the unit square leaves it.
Vec2 OnSquare(float degreesClockwise) {
    const Vec2 heading(std::sin(glm::radians(degreesClockwise)), std::cos(glm::radians(degreesClockwise)));
    // Dividing by the longer component pushes the heading out to the border: 45 degrees gives the
    // corner (1, 1), and 90 gives (1, 0.5).
    return 0.5f + 0.5f * heading / std::max(std::abs(heading.x), std::abs(heading.y));
}

Vec2 Within(const Rect& area, Vec2 fraction) { return area.min + area.Size() * fraction; }
// Boxes that do not meet give a max below the min, which Patch tests for and AreaWithin cuts down
// to nothing.
Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

constexpr float kSmallestTrimmedArea = 128 * 128;

// How much of a premultiplied colour shows, whether it covers or adds light.
float Shown(Vec4 color) { return std::clamp(std::max({color.r, color.g, color.b, color.a}), 0.0f, 1.0f); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The area of a triangle within a box: the triangle cut by each side in turn, then measured. Each cut
// adds a corner at most.
double AreaWithin(const std::array<Vec2, 3>& triangle, const Rect& box) {
    // Three corners and four cuts make seven at most, so eight places are enough.
    std::array<Vec2, 8> shape{triangle[0], triangle[1], triangle[2]}, cut;
    size_t corners = 3;
    const auto side = [&](int axis, float limit, float sign) {
        size_t kept = 0;
        for (size_t i = 0; i < corners; ++i) {
            const Vec2 a = shape[i], b = shape[(i + 1) % corners];
            // Positive on the side that is kept; a sign of -1 turns the limit into a lower bound.
            const float inA = sign * (limit - a[axis]), inB = sign * (limit - b[axis]);
            if (inA >= 0) cut[kept++] = a;
            // The signs differ here, so the divisor cannot be zero. With a at 4, b at 12 and an
            // upper limit of 10, inA is 6 and inB -2, and the new corner lies 6/8 of the way, at
            // 10.
            if ((inA >= 0) != (inB >= 0)) cut[kept++] = a + (b - a) * (inA / (inA - inB));
        }
        shape = cut;
        corners = kept;
    };
    side(0, box.min.x, -1);
    side(0, box.max.x, 1);
    side(1, box.min.y, -1);
    side(1, box.max.y, 1);
    double twice = 0;
    for (size_t i = 0; i < corners; ++i) twice += Cross(shape[i], shape[(i + 1) % corners]);
    // The sum is negative for clockwise corners, so mirrored or back-facing triangles need the
    // absolute value. No corners left gives 0.
    return std::abs(twice) / 2;
}

// A closed convex solid shows as much of itself toward the camera as away from it.
double SolidArea(const Mesh& mesh, const MeshInstance& instance, const Rect& clip) {
    const auto onScreen = [&](std::uint32_t index) {
        const Vec4 position(Vec3(mesh.Vertices()[index].position), 1);
        return Vec2(glm::dot(instance.toScreen[0], position), glm::dot(instance.toScreen[1], position));
    };
    const auto indices = mesh.Indices();
    double area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += AreaWithin({onScreen(indices[i]), onScreen(indices[i + 1]), onScreen(indices[i + 2])}, clip);
    // AreaWithin has no sign, so front and back are both in the sum: a cube seen face on at 100 by
    // 100 pixels adds up to 20000 and counts as 10000.
    return area / 2;
}

}  // namespace

Vec4 Paint::Premultiplied() const {
    const float opacity = std::clamp(color.a, 0.0f, 1.0f);
    // Half-opaque white becomes (0.5, 0.5, 0.5, 0.5) when it covers and (0.5, 0.5, 0.5, 0) when it
    // adds. Only the opacity is clamped; rgb may exceed 1.
    return {Vec3(color.r, color.g, color.b) * opacity, additive ? 0 : opacity};
}

void DrawList::Reset() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    instances_.clear();
    clips_.clear();
    renderScale_ = float(Screen::RenderSize().height) / float(Screen::Height());
    referencePixel_ = float(Screen::RenderSize().height) / Screen::kReferenceHeight;
    SetTransform(Mat4(1));
}

// Flat points have no z, so the matrix's third column and its depth row can be dropped.
void DrawList::SetTransform(const Mat4& toScreen) {
    right_ = Vec2(toScreen[0]);
    up_ = Vec2(toScreen[1]);
    origin_ = Vec2(toScreen[3]);
}

float DrawList::PixelSize() const { return std::max(glm::length(right_), glm::length(up_)) * renderScale_; }

// Only a large draw saves more in pixels than it costs in corners.
bool DrawList::WorthTrimming(const Rect& area) const {
    // The lengths of the axes measure a rotated area by its own sides, not by its bounding box.
    const Vec2 pixels = glm::abs(area.Size()) * Vec2(glm::length(right_), glm::length(up_)) * renderScale_;
    return pixels.x * pixels.y >= kSmallestTrimmedArea;
}

const Picture::Raster& DrawList::RasterFor(const Picture& picture, Vec2 drawnSize, bool trimmed) const {
    const Vec2 pixels = glm::abs(drawnSize) * Vec2(glm::length(right_), glm::length(up_)) * renderScale_;
    const Vec2 magnification = pixels / picture.Size();
    // The larger stretch decides, so neither direction is short of detail: a 64 by 64 picture
    // drawn at 128 by 32 asks for 2.
    return picture.RasterFor(std::max(magnification.x, magnification.y), trimmed);
}

void DrawList::Quad(const Picture& picture, const Rect& area, Paint paint, const Rect& part) {
    const Vec2 partSize = part.Size();
    // An empty part must stop here, since its size is a divisor both below and in Patch.
    if (paint.color.a <= 0 || partSize.x == 0 || partSize.y == 0) return;
    // This is the size the whole picture would have: half its width drawn over 100 units asks for
    // a raster 200 wide.
    const Picture::Raster& raster = RasterFor(picture, area.Size() / partSize, true);
    const Vec4 color = paint.Premultiplied();
    if (partSize != Vec2(1) || !WorthTrimming(area)) return Patch(raster.region, area, part, color);

    // Ink is given in fractions of the whole picture, so one rectangle serves as both the place in
    // the area and the part to draw.
    raster.ink.ForEachVisiblePart(Shown(color), [&](const Rect& ink) {
        Patch(raster.region, {Within(area, ink.min), Within(area, ink.max)}, ink, color);
    });
}

// Only what the atlas holds of the part; the rest is clear.
void DrawList::Patch(const AtlasRegion& region, const Rect& area, const Rect& part, Vec4 color) {
    const Rect held = Overlap(part, region.held);
    if (held.max.x <= held.min.x || held.max.y <= held.min.y) return;
    // The area shrinks in step with the part, so nothing shifts: if 0.25 to 0.75 is held of a full
    // part, an area from 0 to 100 is drawn from 25 to 75.
    const Rect shown{Within(area, (held.min - part.min) / part.Size()),
                     Within(area, (held.max - part.min) / part.Size())};
    auto vertex = Strip(region.page, 2).begin();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
        *vertex++ = {ToScreen(Within(shown, corner)), region.At(Within(held, corner)), color};
}

void DrawList::Sector(const Picture& picture, const Rect& area, Paint paint, float from, float sweep) {
    if (std::abs(sweep) >= 360) return Quad(picture, area, paint);
    if (paint.color.a <= 0 || sweep == 0) return;
    // Sorting the ends lets both directions share the code: from 30 with a sweep of -60 is the
    // wedge from -30 to 30.
    const float first = std::min(from, from + sweep);
    const float last = std::max(from, from + sweep);

    // The centre, the wedge's two ends and whichever of the four corners lie between them.
    std::array<Vec2, 7> points{Vec2(0.5f), OnSquare(first)};
    int count = 2;
    // Corners lie at 45 degrees and every 90 after; the formula finds the first one strictly past
    // the start, so no point is doubled. From 0 to 180 it adds 45 and 135, making five points.
    // Stopping at six leaves room for the last end.
    for (float corner = std::floor((first + 45) / 90) * 90 + 45; corner < last && count < 6; corner += 90)
        points[count++] = OnSquare(corner);
    points[count++] = OnSquare(last);

    const AtlasRegion& region = RasterFor(picture, area.Size()).region;
    std::transform(points.begin(), points.begin() + count, Fan(region.page, count).begin(), [&](Vec2 point) {
        return FlatVertex{ToScreen(Within(area, point)), region.At(point), paint.Premultiplied()};
    });
}

void DrawList::PushClip(const Rect& area) {
    Rect bounds{ToScreen(area.min), ToScreen(area.min)};
    for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        // All four corners are needed, as a rotation or mirroring can make any of them the
        // outermost.
        const Vec2 point = ToScreen(Within(area, corner));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    // What is stored is already cut by the clips around it, so PopClip only has to restore the top
    // one.
    clips_.push_back(clips_.empty() ? bounds : Overlap(bounds, clips_.back()));
    Add(SetClip{clips_.back()});
}

void DrawList::PopClip() {
    // Needs an open PushClip: popping an empty vector is undefined.
    clips_.pop_back();
    Add(clips_.empty() ? SetClip{} : SetClip{clips_.back()});
}

std::span<FlatVertex> DrawList::Strip(int page, int pairs) {
    const auto first = std::uint32_t(vertices_.size());
    const int triangles = 2 * (pairs - 1);
    // Must run before the indices go in, because a new command takes the present index count as
    // its start.
    CountTriangles(page, triangles);
    for (auto i = first; i < first + triangles; ++i) indices_.insert(indices_.end(), {i, i + 1, i + 2});
    return NewVertices(2 * pairs);
}

std::span<FlatVertex> DrawList::Fan(int page, int corners) {
    const auto first = std::uint32_t(vertices_.size());
    const int triangles = corners - 2;
    CountTriangles(page, triangles);
    for (auto i = first; i < first + triangles; ++i) indices_.insert(indices_.end(), {first, i + 1, i + 2});
    return NewVertices(corners);
}

void DrawList::CountTriangles(int page, int count) {
    auto* last = commands_.empty() ? nullptr : std::get_if<DrawTriangles>(&commands_.back());
    // Only the very last command may grow; joining an earlier one would draw these triangles
    // beneath what came between.
    if (last && last->page == page)
        last->indexCount += 3 * count;
    else
        Add(DrawTriangles{page, std::uint32_t(indices_.size()), std::uint32_t(3 * count)});
}

std::span<FlatVertex> DrawList::NewVertices(int count) {
    // Growing may move the storage, so spans handed out earlier are no longer valid.
    vertices_.resize(vertices_.size() + count);
    return std::span(vertices_).last(count);
}

void DrawList::Instance(const Mesh& mesh, int page, bool solid, const MeshInstance& instance) {
    auto* last = commands_.empty() ? nullptr : std::get_if<DrawMeshes>(&commands_.back());
    if (last && last->mesh == &mesh && last->page == page && last->solid == solid)
        ++last->instanceCount;
    else
        Add(DrawMeshes{&mesh, page, solid, std::uint32_t(instances_.size()), 1});
    instances_.push_back(instance);
}

void DrawList::Dress(Mark from, const Material& dress) {
    const Vec4 face = Paint(dress.face, dress.additive).Premultiplied();
    const Vec4 edge = Paint(dress.edge, dress.additive).Premultiplied();
    // The old colour survives only as a strength: a vertex that added light at 0.5 has no alpha,
    // yet still gets half the face colour.
    for (FlatVertex& vertex : std::span(vertices_).subspan(from.vertices))
        vertex.color = face * Shown(vertex.color);
    for (MeshInstance& instance : std::span(instances_).subspan(from.instances)) {
        instance.face = face * Shown(instance.face);
        instance.edge = edge * Shown(instance.edge);
        instance.mark = Vec4(0);
        instance.emission = Vec3(0);
        instance.edgeWidth = dress.edgeWidth * referencePixel_;
        instance.shading = dress.shading;
    }
}

double DrawList::ShadedPixels() const {
    const Rect screen{Vec2(0), Screen::Size()};
    Rect clip = screen;
    double area = 0;
    for (const DrawCommand& command : commands_) {
        if (const auto* set = std::get_if<SetClip>(&command))
            clip = set->area ? Overlap(*set->area, screen) : screen;
        if (std::holds_alternative<FilterScreen>(command) || std::holds_alternative<MergeLayer>(command))
            area += 2 * std::max(double(clip.Size().x) * clip.Size().y, 0.0);
        if (const auto* draw = std::get_if<DrawTriangles>(&command)) {
            for (auto i = draw->firstIndex; i < draw->firstIndex + draw->indexCount; i += 3)
                area += AreaWithin({vertices_[indices_[i]].position, vertices_[indices_[i + 1]].position,
                                    vertices_[indices_[i + 2]].position},
                                   clip);
        }
        if (const auto* draw = std::get_if<DrawMeshes>(&command)) {
            for (const MeshInstance& instance :
                 std::span(instances_).subspan(draw->firstInstance, draw->instanceCount))
                area += SolidArea(*draw->mesh, instance, clip);
        }
    }
    // Areas were summed in logical pixels, so both axes need scaling: a scale of 2 makes four
    // times as many.
    return area * renderScale_ * renderScale_;
}

}  // namespace engine
