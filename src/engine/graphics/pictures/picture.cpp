/*
 * Chooses the resolution at which a picture is painted, keeps one raster for each power-of-two
 * level, and finds which parts of a raster are worth drawing. A draw asks for a raster by
 * magnification: if the atlas still holds that level's, it is reused; otherwise the painter makes
 * the pixels, which go to the atlas while a map of their ink stays with the raster. A painter may
 * be called again whenever the atlas has dropped a raster, so it must keep what it paints from.
 */
#include "engine/graphics/pictures/picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/data/asset.h"
#include "engine/graphics/pictures/built_in_pictures.h"
#include "engine/graphics/pictures/vector_art.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

// A picture may be enlarged by this share of a level (about a quarter) before a finer one is made.
constexpr float kLevelSlack = 0.3f;
// Past this side a picture is never made finer than the screen: a camera's zoom would stall on it.
constexpr float kLargeSide = 512;
constexpr float kProbeSide = 64;

struct Staples {
    Asset<Picture> white = Asset<Picture>::Named("white");
    Asset<Picture> glow = Asset<Picture>::Named("glow");
};

// Level n is 2^n times the picture's size. At 1.2 times, log2 gives 0.26, less the slack -0.04,
// which rounds up to level 0; at 1.3 times, 0.38 - 0.3 rounds up to level 1. The clamp keeps the
// logarithm finite at zero.
int Level(float magnification) {
    return int(std::ceil(std::log2(Clamp(magnification, 1e-3f, 1e3f)) - kLevelSlack));
}

// Smaller pictures are drawn whole.
constexpr int kSmallestTrimmedSide = 32;
// Leaving out less than this share of a picture is not worth the extra corners.
constexpr float kMostInkWorthTrimming = 0.9f;
// A change of less than half a step of 255 rounds away.
constexpr float kSmallestVisibleStep = 0.5f;

// Looks one pixel beyond the tile, as filtering does.
std::uint8_t MostInTile(const Bitmap& bitmap, int left, int top, int tile) {
    std::uint8_t most = 0;
    for (int y = std::max(top - 1, 0); y < std::min(top + tile + 1, bitmap.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + tile + 1, bitmap.width); ++x)
            most = std::max(most, bitmap.At(x, y).a);
    }
    return most;
}

}  // namespace

Picture::Ink::Ink(const Bitmap& bitmap)
    : width(bitmap.width),
      height(bitmap.height),
      tile(std::clamp(std::max(width, height) / kFewestTiles, 1, kLargestTile)),
      columns((width + tile - 1) / tile),
      rows((height + tile - 1) / tile) {
    // `most` stays empty, which ForEachVisiblePart takes to mean one draw of the whole.
    if (std::max(width, height) < kSmallestTrimmedSide) return;
    most.reserve(size_t(columns) * size_t(rows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            most.push_back(MostInTile(bitmap, column * tile, row * tile, tile));
    }
}

void Picture::Ink::ForEachVisiblePart(float strength, FunctionRef<void(const Rect&)> draw) const {
    const auto shows = [&](int column, int row) {
        return float(most[size_t(row) * size_t(columns) + size_t(column)]) * strength >= kSmallestVisibleStep;
    };
    int shown = 0;
    if (most.empty()) return draw({{0, 0}, {1, 1}});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) shown += shows(column, row);
    }
    if (float(shown) >= kMostInkWorthTrimming * float(most.size())) return draw({{0, 0}, {1, 1}});

    const Vec2 size(width, height);
    // Tile corners from the top left become fractions from the bottom left. A side of 100 has
    // tiles of 6 and so 17 columns, the last ending at 102; the clamp brings that back to 1.
    const auto fraction = [&](int column, int row) {
        return glm::clamp(Vec2(column * tile, height - row * tile) / size, 0.0f, 1.0f);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Neighbouring tiles that show are joined into one rectangle for each run, to save
            // corners.
            const int left = column;
            while (column < columns && shows(column, row)) ++column;
            if (column > left) draw({fraction(left, row + 1), fraction(column, row)});
        }
    }
}

// `size_` is declared before `painter_`, so the width and height are read before the pixels are
// moved away.
Picture::Picture(Bitmap pixels)
    : size_(pixels.width, pixels.height),
      painter_([pixels = std::move(pixels)](int, int) { return pixels; }),
      resampled_(false) {}

Picture::Picture(Vec2 size, Painter painter) : size_(size), painter_(std::move(painter)) {}

Picture Picture::Deferred(glm::ivec2 size, std::function<Bitmap()> make) {
    // Copies of the picture copy the painter, and this shared slot lets them all use one bitmap,
    // made at the first call.
    auto made = std::make_shared<std::optional<Bitmap>>();
    Picture picture(Vec2(size), [made, make = std::move(make)](int, int) {
        if (!*made) made->emplace(make());
        return **made;
    });
    picture.resampled_ = false;
    return picture;
}

Picture Picture::Load(const Node& name) {
    auto builtIn = BuiltInPicture(name.Text());
    return builtIn ? std::move(*builtIn) : LoadVectorArt(name);
}

const Picture& Picture::White() { return *Shared<Staples>().white; }
const Picture& Picture::Glow() { return *Shared<Staples>().glow; }

float Picture::OpacityAt(Vec2 point) const {
    // At most 64 pixels along the longer side: 512×256 is probed at 64×32. Fixed pictures ignore
    // the size asked for, so the lookup below goes by the bitmap's own.
    const glm::ivec2 pixels(glm::ceil(size_ * std::min(1.0f, kProbeSide / std::max(size_.x, size_.y))));
    const Bitmap bitmap = painter_(pixels.x, pixels.y);
    const int x = std::clamp(int(point.x * bitmap.width), 0, bitmap.width - 1);
    const int y = std::clamp(int((1 - point.y) * bitmap.height), 0, bitmap.height - 1);
    return bitmap.At(x, y).a / 255.0f;
}

int Picture::LevelFor(float magnification) const {
    if (!resampled_ || std::isnan(magnification)) return 0;
    const float side = std::max(size_.x, size_.y);
    int level = std::min(Level(magnification), kLargestLevel);
    // A side of 300 drawn at 3 times asks for level 2, or 1200 pixels; on a screen of the
    // reference height, whose level is 0, it drops to level 0. The second loop holds even on a
    // finer screen, since a raster must fit on an atlas page with its frame.
    if (std::ldexp(side, level) > kLargeSide) {
        const int screenLevel = Level(float(Screen::RenderSize().height) / Screen::kReferenceHeight);
        while (level > screenLevel && std::ldexp(side, level) > kLargeSide) --level;
        while (std::ldexp(side, level) > Atlas::kLargestSide) --level;
    }
    return std::max(level, kSmallestLevel);
}

const Picture::Raster& Picture::RasterFor(float magnification, bool trimmed) const {
    const int level = LevelFor(magnification);
    Raster& raster = rasters_[level - kSmallestLevel];
    Atlas& atlas = Shared<Atlas>();
    // A whole raster serves either kind of draw, but a trimmed one lacks what a whole draw needs,
    // so it is then painted again.
    const bool whole = raster.region.held.min == Vec2(0) && raster.region.held.max == Vec2(1);
    if ((trimmed || whole) && atlas.Use(raster.region)) return raster;

    const glm::ivec2 pixels(glm::ceil(size_ * std::ldexp(1.0f, level)));
    const Bitmap bitmap = painter_(pixels.x, pixels.y);
    return raster = {atlas.Add(bitmap, this, trimmed), Ink(bitmap)};
}

}  // namespace engine
