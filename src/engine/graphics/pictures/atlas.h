// Packs every picture and glyph in use into a few pages, so that most of a frame shares one texture.
// A page costs its whole area in the device's memory, however little it holds, so a page starts small
// and, when full, doubles in width and then in height up to a limit; only then is another made. Most pictures
// are white, tinted when drawn (glows, lettering, the backdrop's lines): those go to grey pages of one
// channel, a quarter of the size, which sample as the same white. A bitmap drawn only as a plain quad may be
// trimmed to where it has ink. The atlas keeps no pixels: it queues them, in their page's own format, until
// the device takes them.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/pictures/bitmap.h"
#include "engine/maths/maths.h"

namespace engine {

// Where a bitmap lies in the atlas.
struct AtlasRegion {
    int page = 0;
    int generation = -1;
    int place = 0;
    // In pixels of the page from its top left, so that they hold as the page grows.
    Vec2 origin{0};  // of the bitmap's bottom-left corner
    Vec2 span{0};
    Rect held{Vec2(0), Vec2(1)};  // the part of the bitmap that the atlas keeps; the rest is clear

    // (0, 0) is the bitmap's bottom left and (1, 1) its top right.
    Vec2 At(Vec2 fraction) const { return origin + span * fraction; }
};

class Atlas {
public:
    // The side a page starts at and the side it grows to, unless a bitmap needs more.
    static constexpr int kSmallestPageSide = 256;
    static constexpr int kPageSide = 1024;
    static constexpr int kLargestPageSide = 2048;
    // Each bitmap is framed by a copy of its border, so filtering never picks up a neighbour, except where
    // it lies against the edges of a page of its own, which the device clamps to.
    static constexpr int kFrame = 1;
    static constexpr int kLargestSide = kLargestPageSide - 2 * kFrame;

    // A grey page's pixels are a byte each, their opacity; a coloured page's are four, as in a bitmap.
    struct Upload {
        int page, x, y, width, height;
        std::vector<std::uint8_t> bytes;
    };

    // `owner` is the picture of which the bitmap is one size, if any. A `trimmed` bitmap is kept only
    // where it has ink, for a draw that leaves out the rest.
    AtlasRegion Add(const Bitmap& bitmap, const void* owner = nullptr, bool trimmed = false);
    // Whether the region still holds its bitmap; if so, it counts as drawn this frame.
    bool Use(const AtlasRegion& region);
    void NextFrame() { ++frame_; }
    int PageCount() const { return int(pages_.size()); }
    // Within a generation a page only grows, and keeps its pixels where they were.
    glm::ivec2 PageSize(int page) const { return pages_[page].size; }
    int Generation() const { return generation_; }
    // A grey page keeps only opacity: each of its pixels is white of that opacity.
    bool IsGrey(int page) const { return pages_[page].grey; }

    // Whether another scene's pictures might need another page.
    bool IsCrowded() const;

    // Forgets everything; pictures still in use add themselves again when next drawn.
    void Clear();

    std::vector<Upload> TakeUploads();

private:
    // Pixels of a page, from its top left.
    struct Box {
        int x, y, width, height;

        static Box Inked(const Bitmap& bitmap);

        int Right() const { return x + width; }
        int Bottom() const { return y + height; }
        bool Overlaps(const Box& other) const;
        bool Contains(const Box& other) const;
        bool operator==(const Box&) const = default;
    };
    // Where a bitmap went.
    struct Place {
        const void* owner;
        int page;
        Box box;
        long lastUse;
        bool held = true;
    };
    struct Page {
        Page(glm::ivec2 size, bool grey) : size(size), grey(grey), empty{{0, 0, size.x, size.y}} {}

        glm::ivec2 size;
        bool grey;
        // Not once it holds a bitmap laid against its edges without a frame, which a neighbour would touch.
        bool grows = true;
        // The largest empty boxes; they overlap one another.
        std::vector<Box> empty;
        long filled = 0;
    };

    static glm::ivec2 FrameOnAPageOfItsOwn(const Box& kept);
    std::pair<int, Box> OnAPageOfItsOwn(glm::ivec2 framed, bool grows, bool grey);
    std::optional<std::pair<int, Box>> Reserve(int width, int height, bool grey);
    static std::optional<Box> Reserve(Page& page, int width, int height);
    static void Carve(Page& page, const Box& taken);
    bool GiveBackSpares();
    std::optional<std::pair<int, Box>> Grow(int width, int height, bool grey);
    void FindEmpty(int page);

    std::vector<Page> pages_;
    std::vector<Place> places_;
    std::vector<Upload> uploads_;
    int generation_ = 0;
    long frame_ = 0;
};

}  // namespace engine
