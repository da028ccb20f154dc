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
constexpr int kTile = 16;
constexpr int kSmallestTrimmedSide = 192;
constexpr float kMostInkWorthTrimming = 0.7f;

struct Staples {
    Asset<Picture> white = Asset<Picture>::Named("white");
    Asset<Picture> glow = Asset<Picture>::Named("glow");
};

int Level(float magnification) {
    return int(std::ceil(std::log2(Clamp(magnification, 1e-3f, 1e3f)) - kLevelSlack));
}

// Looks one pixel beyond the tile, as filtering does.
bool TileHasInk(const Bitmap& bitmap, int left, int top) {
    for (int y = std::max(top - 1, 0); y < std::min(top + kTile + 1, bitmap.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + kTile + 1, bitmap.width); ++x)
            if (bitmap.At(x, y).a > 0) return true;
    }
    return false;
}

// Each row's runs of inked tiles, or nothing if leaving out the rest would save little.
std::vector<Rect> InkedParts(const Bitmap& bitmap) {
    if (std::min(bitmap.width, bitmap.height) < kSmallestTrimmedSide) return {};
    const Vec2 size(bitmap.width, bitmap.height);
    const auto fraction = [&](int x, int y) {
        return glm::clamp(Vec2(x, bitmap.height - y) / size, 0.0f, 1.0f);
    };

    std::vector<Rect> runs;
    float share = 0;
    for (int top = 0; top < bitmap.height; top += kTile) {
        for (int x = 0; x < bitmap.width; x += kTile) {
            const int left = x;
            while (x < bitmap.width && TileHasInk(bitmap, x, top)) x += kTile;
            if (x == left) continue;
            const Rect& run = runs.emplace_back(Rect{fraction(left, top + kTile), fraction(x, top)});
            share += run.Size().x * run.Size().y;
        }
    }
    return share < kMostInkWorthTrimming ? runs : std::vector<Rect>();
}

}  // namespace

Picture::Picture(Bitmap pixels)
    : size_(pixels.width, pixels.height),
      painter_([pixels = std::move(pixels)](int, int) { return pixels; }),
      resampled_(false) {}

Picture::Picture(Vec2 size, Painter painter) : size_(size), painter_(std::move(painter)) {}

Picture Picture::Deferred(glm::ivec2 size, std::function<Bitmap()> make) {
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
    if (std::ldexp(side, level) > kLargeSide) {
        const int screenLevel = Level(float(Screen::RenderSize().height) / Screen::kReferenceHeight);
        while (level > screenLevel && std::ldexp(side, level) > kLargeSide) --level;
        while (std::ldexp(side, level) > Atlas::kLargestSide) --level;
    }
    return std::max(level, kSmallestLevel);
}

const Picture::Raster& Picture::RasterFor(float magnification) const {
    const int level = LevelFor(magnification);
    Raster& raster = rasters_[level - kSmallestLevel];
    Atlas& atlas = Shared<Atlas>();
    if (atlas.Use(raster.region)) return raster;

    const glm::ivec2 pixels(glm::ceil(size_ * std::ldexp(1.0f, level)));
    const Bitmap bitmap = painter_(pixels.x, pixels.y);
    return raster = {atlas.Add(bitmap, this), InkedParts(bitmap)};
}

}  // namespace engine
