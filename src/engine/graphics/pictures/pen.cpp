#include "engine/graphics/pictures/pen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/shared.h"

namespace engine {
namespace {

constexpr float kShortestSegment = 0.01f;
constexpr float kLongestMitre = 2;
constexpr float kGlowStrength = 0.5f;
constexpr float kRoundedBelowCosine = 0.85f;  // gentler turns look round as they are

Vec2 LeftOf(Vec2 heading) { return {-heading.y, heading.x}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Mitre(Vec2 before, Vec2 after) {
    return (before + after) / std::max(1 + glm::dot(before, after), 2 / (kLongestMitre * kLongestMitre));
}

}  // namespace

Pen& Pen::Begin() {
    Pen& pen = Shared<Pen>();
    pen.points_.clear();
    pen.closed_ = false;
    return pen;
}

void Pen::Add(const Point& point) {
    if (points_.empty() || glm::distance(points_.back().at, point.at) > kShortestSegment)
        points_.push_back(point);
}

void Pen::Close() {
    if (HasSegments() && glm::distance(points_.front().at, points_.back().at) <= kShortestSegment)
        points_.pop_back();
    closed_ = points_.size() >= 3;
}

// Past either end an open path carries straight on, and a closed one wraps.
Vec2 Pen::Heading(int segment) const {
    const int count = int(points_.size());
    const int from = closed_ ? (segment + count) % count : std::clamp(segment, 0, count - 2);
    return glm::normalize(points_[(from + 1) % count].at - points_[from].at);
}

float Pen::Inradius() const {
    if (!closed_) return 0;
    Vec2 middle(0);
    for (const Point& point : points_) middle += point.at / float(points_.size());
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < int(points_.size()); ++i)
        nearest = std::min(nearest, std::abs(Cross(Heading(i), middle - points_[i].at)));
    return nearest;
}

// Whether every corner is gentle enough to look round as it is.
bool Pen::TurnsGently() const {
    for (int i = 0; i < int(points_.size()); ++i) {
        if (glm::dot(Heading(i - 1), Heading(i)) < kRoundedBelowCosine) return false;
    }
    return true;
}

// 1 if the left side of a convex path is its outside, else -1.
float Pen::LeftIsOutside() const { return Cross(Heading(0), Heading(1)) < 0 ? 1.0f : -1.0f; }

// `side` is 1 for the left and -1 for the right. Rounded ribs fan around outer corners and open ends.
void Pen::BuildRibs(float side, bool rounded) {
    ribs_.clear();
    const auto fan = [&](const Point& point, Vec2 from, Vec2 to) {
        for (const Vec2& across : {from, Normalized(from + to), to}) ribs_.push_back({&point, across});
    };

    const int count = int(points_.size());
    const bool capped = rounded && !closed_;
    if (capped) fan(points_.front(), -Heading(0), LeftOf(Heading(0)) * side);
    for (int i = 0; i < count; ++i) {
        const Vec2 before = LeftOf(Heading(i - 1)) * side;
        const Vec2 after = LeftOf(Heading(i)) * side;
        const bool outerCorner =
            Cross(before, after) * side < 0 && glm::dot(before, after) < kRoundedBelowCosine;
        if (rounded && outerCorner)
            fan(points_[i], before, after);
        else
            ribs_.push_back({&points_[i], Mitre(before, after)});
    }
    if (capped) fan(points_.back(), LeftOf(Heading(count)) * side, Heading(count));
    if (closed_) ribs_.push_back(ribs_.front());
}

// One strip along the ribs; `across` gives the two vertices on each.
template <class Across>
void Pen::Band(DrawList& list, int page, Across across) const {
    auto vertex = list.Strip(page, int(ribs_.size())).begin();
    for (const Rib& rib : ribs_) {
        const auto [first, second] = across(rib);
        *vertex++ = first;
        *vertex++ = second;
    }
}

void Pen::Stroke(DrawList& list, bool additive, float widthScale, float whiteness) {
    if (!HasSegments()) return;
    const AtlasRegion& white = Picture::White().RasterFor(1).region;
    const Vec2 uv = white.At(Vec2(0.5f));
    const float pixel = 1 / list.RenderScale();

    // Across the stroke: clear, solid, solid, clear. One thinner than a pixel fades instead of narrowing.
    const auto vertex = [&](const Rib& rib, int rail) {
        const Point& point = *rib.point;
        const float width = point.width * widthScale;
        const bool rim = rail == 0 || rail == 3;
        const float offset = (std::max(width, pixel) + (rim ? pixel : -pixel)) / (rail < 2 ? -2.0f : 2.0f);
        const Color color = Lerp(point.color, Color{1, 1, 1, point.color.a}, whiteness);
        const float coverage = rim ? 0 : std::clamp(width / pixel, 0.0f, 1.0f);
        return FlatVertex{point.at + rib.across * offset, uv,
                          Paint(color, additive).Premultiplied() * coverage};
    };
    BuildRibs(1, false);
    for (int rail = 0; rail < 3; ++rail)
        Band(list, white.page,
             [&](const Rib& rib) { return std::pair(vertex(rib, rail), vertex(rib, rail + 1)); });
}

void Pen::Fill(DrawList& list, Paint paint) {
    if (!closed_) return;
    const AtlasRegion& white = Picture::White().RasterFor(1).region;
    const Vec2 uv = white.At(Vec2(0.5f));
    const float halfPixel = 0.5f / list.RenderScale();
    // A sliver thinner than a pixel fades, as a stroke does.
    const float inset = std::min(halfPixel, Inradius());
    const Vec4 color = paint.Premultiplied() * (inset / halfPixel);
    const auto inside = [&](const Rib& rib) {
        return FlatVertex{rib.point->at - rib.across * inset, uv, color};
    };

    BuildRibs(LeftIsOutside(), false);
    std::transform(ribs_.begin(), ribs_.end() - 1, list.Fan(white.page, int(points_.size())).begin(), inside);
    Band(list, white.page, [&](const Rib& rib) {
        return std::pair(inside(rib), FlatVertex{rib.point->at + rib.across * halfPixel, uv, Vec4(0)});
    });
}

void Pen::Glow(DrawList& list, float reach, float inwardLimit) {
    if (!HasSegments() || reach <= 0) return;
    const AtlasRegion& glow = Picture::Glow().RasterFor(1).region;
    const float widest = std::ranges::max(points_, {}, &Point::width).width;
    const auto fullReach = [&](const Point& point) {
        return point.width / 2 + reach * (widest > 0 ? point.width / widest : 1);
    };
    const auto color = [](const Point& point) {
        return Paint(point.color, true).Premultiplied() * kGlowStrength;
    };

    // The glow's picture is the same either side of its middle, so light that reaches as far inward as
    // outward, around no corner that needs rounding, is one strip across the path rather than one a side.
    if (closed_ && TurnsGently() &&
        std::ranges::all_of(points_, [&](const Point& point) { return fullReach(point) <= inwardLimit; })) {
        BuildRibs(1, false);
        Band(list, glow.page, [&](const Rib& rib) {
            const Vec2 across = rib.across * fullReach(*rib.point);
            const Vec4 light = color(*rib.point);
            return std::pair(FlatVertex{rib.point->at - across, glow.At({0, 0.5f}), light},
                             FlatVertex{rib.point->at + across, glow.At({1, 0.5f}), light});
        });
        return;
    }

    for (const float side : {1.0f, -1.0f}) {
        const bool inward = closed_ && side != LeftIsOutside();
        if (inward && inwardLimit <= 0) continue;
        BuildRibs(side, true);
        Band(list, glow.page, [&](const Rib& rib) {
            const Point& point = *rib.point;
            const float full = fullReach(point);
            const float share = inward && full > inwardLimit ? inwardLimit / full : 1;
            return std::pair(FlatVertex{point.at, glow.At(Vec2(0.5f)), color(point)},
                             FlatVertex{point.at + rib.across * full * share,
                                        glow.At({0.5f + share / 2, 0.5f}), color(point)});
        });
    }
}

}  // namespace engine
