// Something flat to draw: a vector image from data/art, a built-in one (`white`, `glow`, `disc`...)
// or ready-made pixels such as a glyph. It is rasterised when first drawn, near the size it is drawn
// at, and looks after its own place in the atlas. Fields hold one as `Asset<Picture>`.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/data/node.h"
#include "engine/graphics/pictures/atlas.h"

namespace engine {

class Picture {
public:
    using Painter = std::function<Bitmap(int width, int height)>;

    // One rasterisation of the picture.
    struct Raster {
        AtlasRegion region;
        // The parts of a large, mostly empty picture that are worth drawing, as fractions of it.
        // Empty when the whole is.
        std::vector<Rect> inked;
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

    // The rasterisation that suits drawing the picture `magnification` times its size.
    const Raster& RasterFor(float magnification) const;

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
