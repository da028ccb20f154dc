// Something flat to draw: a vector image from data/art, a built-in one (`white`, `glow`, `disc`...)
// or ready-made pixels such as a glyph. It is rasterised when first drawn, near the size it is drawn
// at, and looks after its own place in the atlas. Fields hold one as `Asset<Picture>`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/data/node.h"
#include "engine/graphics/pictures/atlas.h"

namespace engine {

class Picture {
public:
    using Painter = std::function<Bitmap(int width, int height)>;

    // Where a raster has ink: the most opacity in each square tile, counting the pixel around it that
    // filtering reaches, so that a large draw can leave out what would not show.
    struct Ink {
        static constexpr int kLargestTile = 16;
        static constexpr int kFewestTiles = 16;  // along the longer side

        int width = 0, height = 0;  // of the raster, in pixels
        int tile = 1;
        int columns = 0, rows = 0;
        std::vector<std::uint8_t> most;  // row by row from the top

        explicit Ink(const Bitmap& bitmap);
        Ink() = default;

        // Calls `draw` with the parts, as fractions from the bottom left, where a draw at `strength` (the
        // most that it takes of an opaque pixel) would change a pixel by half a step or more. One call
        // with the whole if leaving out the rest would save little.
        void ForEachVisiblePart(float strength, FunctionRef<void(const Rect&)> draw) const;
    };

    // One rasterisation of the picture.
    struct Raster {
        AtlasRegion region;
        Ink ink;
    };

    // Fixed pixels, never resampled: draw them at Size() / DrawList::PixelSize().
    explicit Picture(Bitmap pixels);
    Picture(Vec2 size, Painter painter);
    // Fixed pixels too, but made only once the picture is first looked at.
    static Picture Deferred(glm::ivec2 size, std::function<Bitmap()> make);

    // A built-in picture or data/art/NAME.svg.
    static Picture Load(const Node& name);

    static const Picture& White();
    static const Picture& Glow();

    // In pixels of the 1080×1920 reference screen.
    Vec2 Size() const { return size_; }

    // Roughly, at a point given in fractions from the bottom left. Slow: meant for a touch, not a frame.
    float OpacityAt(Vec2 point) const;

    // The rasterisation that suits drawing the picture `magnification` times its size. A `trimmed` one
    // may keep only the part with ink, for a draw that leaves out what its region does not hold.
    const Raster& RasterFor(float magnification, bool trimmed = false) const;

private:
    // Rasterisations are a power of two apart.
    static constexpr int kSmallestLevel = -3;
    static constexpr int kLargestLevel = 2;

    int LevelFor(float magnification) const;

    Vec2 size_;
    Painter painter_;
    bool resampled_ = true;
    mutable std::array<Raster, kLargestLevel - kSmallestLevel + 1> rasters_;
};

}  // namespace engine
