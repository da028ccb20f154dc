#include "engine/graphics/pictures/atlas.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

// About a second: a size drawn since then may be wanted again soon.
constexpr long kIdleFrames = 60;
// A heavy level takes one and a half pages, so one that finds more than this left over from another
// scene might need another page.
constexpr long kCrowdedArea = long(Atlas::kPageSide) * Atlas::kPageSide * 4 / 5;

// Clear pixels kept around a trimmed bitmap's ink, so that filtering finds them there as it would have.
constexpr int kClearMargin = 2;
// A bitmap that is nearly all ink is kept whole, so that one raster serves every kind of draw.
constexpr double kMostInkedShareToTrim = 0.8;

// Premultiplied, so white is as bright as it is opaque.
bool IsWhite(const Pixel& pixel) { return pixel.r == pixel.a && pixel.g == pixel.a && pixel.b == pixel.a; }

// The kept part of the bitmap in its page's format, framed by a copy of the part's border.
std::vector<std::uint8_t> Framed(const Bitmap& bitmap, int left, int top, int width, int height,
                                 glm::ivec2 frame, bool grey) {
    const int size = grey ? 1 : int(sizeof(Pixel));
    std::vector<std::uint8_t> framed(std::size_t(width + 2 * frame.x) * (height + 2 * frame.y) * size);
    if (bitmap.pixels.empty()) return framed;
    std::uint8_t* out = framed.data();
    for (int y = -frame.y; y < height + frame.y; ++y) {
        const int row = top + std::clamp(y, 0, height - 1);
        for (int x = -frame.x; x < width + frame.x; ++x, out += size) {
            const Pixel& pixel = bitmap.At(left + std::clamp(x, 0, width - 1), row);
            if (grey) {
                *out = pixel.a;
            } else {
                std::memcpy(out, &pixel, sizeof pixel);
            }
        }
    }
    return framed;
}

}  // namespace

AtlasRegion Atlas::Add(const Bitmap& bitmap, const void* owner, bool trimmed) {
    if (std::max(bitmap.width, bitmap.height) > kLargestSide)
        throw std::length_error("a bitmap is larger than an atlas page");

    const Box kept = trimmed ? Box::Inked(bitmap) : Box{0, 0, bitmap.width, bitmap.height};
    const bool grey = std::ranges::all_of(bitmap.pixels, IsWhite);
    glm::ivec2 frame(kFrame);
    glm::ivec2 framed = glm::ivec2(kept.width, kept.height) + 2 * frame;
    auto spot = Reserve(framed.x, framed.y, grey);
    if (!spot && GiveBackSpares()) spot = Reserve(framed.x, framed.y, grey);
    if (!spot) spot = Grow(framed.x, framed.y, grey);
    if (!spot) {
        frame = FrameOnAPageOfItsOwn(kept);
        framed = glm::ivec2(kept.width, kept.height) + 2 * frame;
        spot = OnAPageOfItsOwn(framed, frame == glm::ivec2(kFrame), grey);
    }
    const auto [page, box] = *spot;
    places_.push_back({owner, page, box, frame_});
    uploads_.push_back({page, box.x, box.y, framed.x, framed.y,
                        Framed(bitmap, kept.x, kept.y, kept.width, kept.height, frame, grey)});
    const Vec2 size = glm::max(Vec2(bitmap.width, bitmap.height), Vec2(1));
    return {.page = page,
            .generation = generation_,
            .place = int(places_.size()) - 1,
            .origin = Vec2(box.x + frame.x - kept.x, box.y + frame.y - kept.y + bitmap.height),
            .span = Vec2(bitmap.width, -bitmap.height),
            .held = {Vec2(kept.x, bitmap.height - kept.Bottom()) / size,
                     Vec2(kept.Right(), bitmap.height - kept.y) / size}};
}

// A side of half a full page or more that is a power of two would need a page of twice that side for its
// frame alone. Laid against both edges of a page of its own side instead, it needs no frame that way: the
// device clamps to its border just as the frame would have repeated it.
glm::ivec2 Atlas::FrameOnAPageOfItsOwn(const Box& kept) {
    const auto frame = [](int side) {
        return side >= kPageSide / 2 && std::has_single_bit(unsigned(side)) ? 0 : kFrame;
    };
    return {frame(kept.width), frame(kept.height)};
}

// Sides stay powers of two: a software renderer samples a page of another size with code of its own. A
// page that holds nothing any more, as one left by a large bitmap whose picture moved to another size,
// is taken again before another is made.
std::pair<int, Atlas::Box> Atlas::OnAPageOfItsOwn(glm::ivec2 framed, bool grows, bool grey) {
    const auto side = [](int pixels) {
        return std::max(kSmallestPageSide, int(std::bit_ceil(unsigned(pixels))));
    };
    const glm::ivec2 size(side(framed.x), side(framed.y));
    const auto empty = std::ranges::find_if(
        pages_, [&](const Page& page) { return page.filled == 0 && page.grey == grey && page.size == size; });
    const int page = int(empty - pages_.begin());
    if (empty == pages_.end()) pages_.emplace_back(size, grey);
    pages_[page].grows = grows;
    return {page, *Reserve(pages_[page], framed.x, framed.y)};
}

// The pixels with ink and a clear margin, or one pixel if none has any, or all if nearly all have.
Atlas::Box Atlas::Box::Inked(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) return {0, 0, std::min(bitmap.width, 1), std::min(bitmap.height, 1)};
    left = std::max(left - kClearMargin, 0), top = std::max(top - kClearMargin, 0);
    right = std::min(right + kClearMargin, bitmap.width),
    bottom = std::min(bottom + kClearMargin, bitmap.height);
    const Box inked{left, top, right - left, bottom - top};
    const double share = double(inked.width) * inked.height / (double(bitmap.width) * bitmap.height);
    return share > kMostInkedShareToTrim ? Box{0, 0, bitmap.width, bitmap.height} : inked;
}

bool Atlas::Use(const AtlasRegion& region) {
    if (region.generation != generation_ || !places_[region.place].held) return false;
    places_[region.place].lastUse = frame_;
    return true;
}

std::optional<std::pair<int, Atlas::Box>> Atlas::Reserve(int width, int height, bool grey) {
    for (int page = 0; page < PageCount(); ++page) {
        if (IsGrey(page) != grey) continue;
        if (const auto box = Reserve(pages_[page], width, height)) return std::pair(page, *box);
    }
    return std::nullopt;
}

// A picture that grew or shrank leaves a bitmap of each size it passed through. Those that it has not
// drawn for a while make room before another page, which costs as much memory as a full one. A picture's
// latest size stays, even when hidden, since it may have been made ahead of being shown.
bool Atlas::GiveBackSpares() {
    std::unordered_map<const void*, long> latest;
    for (const Place& place : places_) {
        if (place.held && place.owner) latest[place.owner] = std::max(latest[place.owner], place.lastUse);
    }
    std::vector<bool> changed(pages_.size());
    for (Place& place : places_) {
        if (!place.held || !place.owner || place.lastUse == latest[place.owner] ||
            frame_ - place.lastUse <= kIdleFrames)
            continue;
        place.held = false;
        pages_[place.page].filled -= long(place.box.width) * place.box.height;
        changed[place.page] = true;
    }
    for (int page = 0; page < PageCount(); ++page) {
        if (changed[page]) FindEmpty(page);
    }
    return std::ranges::find(changed, true) != changed.end();
}

// Only one page of each kind can be below the full size, besides those that hold a bitmap without its
// frame: another is made only once it has grown.
std::optional<std::pair<int, Atlas::Box>> Atlas::Grow(int width, int height, bool grey) {
    if (std::max(width, height) > kPageSide) return std::nullopt;
    for (int page = 0; page < PageCount(); ++page) {
        if (IsGrey(page) != grey || !pages_[page].grows) continue;
        glm::ivec2& size = pages_[page].size;
        while (std::min(size.x, size.y) < kPageSide) {
            (size.x <= size.y ? size.x : size.y) *= 2;
            FindEmpty(page);
            if (const auto box = Reserve(pages_[page], width, height)) return std::pair(page, *box);
        }
    }
    return std::nullopt;
}

// Anew, from what the page holds.
void Atlas::FindEmpty(int page) {
    pages_[page].empty = {{0, 0, PageSize(page).x, PageSize(page).y}};
    for (const Place& place : places_) {
        if (place.held && place.page == page) Carve(pages_[page], place.box);
    }
}

bool Atlas::Box::Overlaps(const Box& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
}

bool Atlas::Box::Contains(const Box& other) const {
    return x <= other.x && y <= other.y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

// The empty box that the bitmap fills most snugly, on its shorter side, so that what is left of it
// stays as wide as it can be for the next.
std::optional<Atlas::Box> Atlas::Reserve(Page& page, int width, int height) {
    const auto slack = [&](const Box& b) {
        const int across = b.width - width, down = b.height - height;
        return std::tuple(std::min(across, down), std::max(across, down), b.y, b.x);
    };
    const Box* best = nullptr;
    for (const Box& box : page.empty) {
        if (width <= box.width && height <= box.height && (!best || slack(box) < slack(*best))) best = &box;
    }
    if (!best) return std::nullopt;
    const Box taken{best->x, best->y, width, height};
    Carve(page, taken);
    page.filled += long(width) * height;
    return taken;
}

// Each empty box that the taken one overlaps gives way to the parts of it on either side. Only those
// parts can lie within another box, since the boxes left alone were the largest before.
void Atlas::Carve(Page& page, const Box& taken) {
    std::vector<Box> parts;
    std::erase_if(page.empty, [&](const Box& box) {
        if (!box.Overlaps(taken)) return false;
        for (const Box& part : {Box{box.x, box.y, taken.x - box.x, box.height},
                                Box{taken.Right(), box.y, box.Right() - taken.Right(), box.height},
                                Box{box.x, box.y, box.width, taken.y - box.y},
                                Box{box.x, taken.Bottom(), box.width, box.Bottom() - taken.Bottom()}}) {
            if (part.width > 0 && part.height > 0) parts.push_back(part);
        }
        return true;
    });
    const size_t kept = page.empty.size();
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto within = [&](const Box& other) { return other.Contains(parts[i]); };
        const bool inOld = std::any_of(page.empty.begin(), page.empty.begin() + kept, within);
        // Of two alike, the first stays.
        const bool inPart = std::any_of(parts.begin(), parts.end(), [&](const Box& other) {
            return &other != &parts[i] && within(other) && (other != parts[i] || &other < &parts[i]);
        });
        if (!inOld && !inPart) page.empty.push_back(parts[i]);
    }
}

bool Atlas::IsCrowded() const {
    long filled = 0;
    for (const Page& page : pages_) filled += page.filled;
    return filled > kCrowdedArea;
}

void Atlas::Clear() {
    pages_.clear();
    places_.clear();
    uploads_.clear();
    ++generation_;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(uploads_, {}); }

}  // namespace engine
