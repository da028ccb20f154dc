// Packs every picture and glyph in use into a few large pages, so that most of a frame shares one
// texture. The atlas keeps no pixels: it queues them until the device takes them.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/pictures/bitmap.h"
#include "engine/maths/maths.h"

namespace engine {

// Where a bitmap lies in the atlas.
struct AtlasRegion {
    int page = 0;
    int generation = -1;
    Vec2 origin{0};  // texture coordinates of the bottom-left corner
    Vec2 span{0};

    // (0, 0) is the bitmap's bottom left and (1, 1) its top right.
    Vec2 At(Vec2 fraction) const { return origin + span * fraction; }
};

class Atlas {
public:
    static constexpr int kPageSize = 2048;
    // Each bitmap is framed by a copy of its border, so filtering never picks up a neighbour.
    static constexpr int kFrame = 1;
    static constexpr int kLargestSide = kPageSize - 2 * kFrame;

    struct Upload {
        int page, x, y;
        Bitmap bitmap;
    };

    AtlasRegion Add(const Bitmap& bitmap);
    bool Holds(const AtlasRegion& region) const { return region.generation == generation_; }
    int PageCount() const { return int(pages_.size()); }

    // Whether another scene's pictures might spill onto a second page.
    bool IsCrowded() const;

    // Forgets everything; pictures still in use add themselves again when next drawn.
    void Clear();

    std::vector<Upload> TakeUploads();

private:
    // A row of bitmaps side by side, or a column carved from a taller row for shorter ones.
    struct Shelf {
        int x, y, width, height, used;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // where the next full-width shelf would start
    };

    static std::optional<glm::ivec2> Reserve(Page& page, int width, int height);

    std::vector<Page> pages_;
    std::vector<Upload> uploads_;
    int generation_ = 0;
};

}  // namespace engine
