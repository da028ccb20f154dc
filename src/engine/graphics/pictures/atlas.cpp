#include "engine/graphics/pictures/atlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Shelf heights are rounded up to this, so that glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;

Bitmap Framed(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2 * Atlas::kFrame, bitmap.height + 2 * Atlas::kFrame);
    if (bitmap.pixels.empty()) return framed;
    for (int y = 0; y < framed.height; ++y) {
        const int row = std::clamp(y - Atlas::kFrame, 0, bitmap.height - 1);
        for (int x = 0; x < framed.width; ++x)
            framed.At(x, y) = bitmap.At(std::clamp(x - Atlas::kFrame, 0, bitmap.width - 1), row);
    }
    return framed;
}

}  // namespace

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestSide)
        throw std::length_error("a bitmap is larger than an atlas page");

    Bitmap framed = Framed(bitmap);
    for (int page = 0;; ++page) {
        if (page == PageCount()) pages_.emplace_back();
        const auto spot = Reserve(pages_[page], framed.width, framed.height);
        if (!spot) continue;
        uploads_.push_back({page, spot->x, spot->y, std::move(framed)});
        return {.page = page,
                .generation = generation_,
                .origin = Vec2(spot->x + kFrame, spot->y + kFrame + bitmap.height) / float(kPageSize),
                .span = Vec2(bitmap.width, -bitmap.height) / float(kPageSize)};
    }
}

std::optional<glm::ivec2> Atlas::Reserve(Page& page, int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto fits = [&](const Shelf& s) { return height <= s.height && s.used + width <= s.width; };
    const auto take = [&](Shelf& s) { return glm::ivec2(s.x + std::exchange(s.used, s.used + width), s.y); };

    const auto snug =
        std::ranges::find_if(page.shelves, [&](const Shelf& s) { return fits(s) && height * 2 > s.height; });
    if (snug != page.shelves.end()) return take(*snug);
    if (page.top + height <= kPageSize) {
        page.shelves.push_back({0, std::exchange(page.top, page.top + height), kPageSize, height, 0});
        return take(page.shelves.back());
    }

    // A full page still has room beside the bitmaps of tall shelves: stack shorter ones there, in
    // columns, rather than start a page, which costs as much memory as a full one.
    Shelf* tightest = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (fits(shelf) && (!tightest || shelf.height < tightest->height)) tightest = &shelf;
    }
    if (!tightest) return std::nullopt;
    const int below = tightest->height - height;
    const glm::ivec2 spot = take(*tightest);
    page.shelves.push_back({spot.x, spot.y + height, width, below, 0});
    return spot;
}

bool Atlas::IsCrowded() const {
    return PageCount() > 1 || (PageCount() == 1 && pages_[0].top > kPageSize / 2);
}

void Atlas::Clear() {
    pages_.clear();
    uploads_.clear();
    ++generation_;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(uploads_, {}); }

}  // namespace engine
