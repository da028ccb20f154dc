#include "engine/graphics/pictures/built_in_pictures.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSide = 128;
constexpr int kGlowSide = 256;  // it is stretched over whole screens

// White, with the opacity that `ink` gives for points from (-1, -1) at the bottom left to (1, 1).
// The outermost pixels lie exactly on that border, so a glow really ends in nothing.
template <class Ink>
Bitmap Inked(int width, int height, Ink ink) {
    Bitmap bitmap(width, height);
    const Vec2 last = glm::max(Vec2(width, height) - 1.0f, 1.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 point = (Vec2(x, y) / last * 2.0f - 1.0f) * Vec2(1, -1);
            bitmap.At(x, y) =
                Pixel::White(std::uint8_t(std::lround(std::clamp(ink(point), 0.0f, 1.0f) * 255)));
        }
    }
    return bitmap;
}

// The pixels are made when first drawn, not when a scene that names the picture is built.
template <class Ink>
Picture Soft(Ink ink, int side = kSide) {
    return Picture::Deferred({side, side}, [=] { return Inked(side, side, ink); });
}

// 1 at 0, with a long tail that meets 0 at ±1 without a visible rim.
float Falloff(float distance) {
    const float squared = std::min(distance * distance, 1.0f);
    return (1 - squared) * (1 - squared) / (1 + 5 * squared);
}

float Streak(float along, float across) {
    const float left = 1 - std::abs(along);
    return left * std::sqrt(left) * Falloff(across / (0.3f + 0.7f * left));
}

Bitmap Disc(int width, int height) {
    return Inked(width, height, [&](Vec2 p) { return (1 - glm::length(p)) * float(width) / 2 + 0.25f; });
}

}  // namespace

std::optional<Picture> BuiltInPicture(std::string_view name) {
    if (name == "white") return Soft([](Vec2) { return 1.0f; }, 4);
    if (name == "disc") return Picture(Vec2(kSide), Disc);
    if (name == "glow") return Soft([](Vec2 p) { return Falloff(glm::length(p)); }, kGlowSide);
    if (name == "spark")
        return Soft([](Vec2 p) { return Falloff(glm::length(p)) / 2 + 2 * Falloff(glm::length(p) * 2.5f); });
    if (name == "halo") return Soft([](Vec2 p) { return Falloff((glm::length(p) - 0.75f) * 4); });
    if (name == "beam") return Soft([](Vec2 p) { return Falloff(p.y); });
    if (name == "streak") return Soft([](Vec2 p) { return Streak(p.x, p.y); });
    if (name == "star")
        return Soft([](Vec2 p) {
            return Streak(p.x, p.y * 10) + Streak(p.y, p.x * 10) + Falloff(glm::length(p) * 2.5f);
        });
    if (name == "fade") return Soft([](Vec2 p) { return (1 - p.y) * (1 - p.y) / 4; });
    if (name == "vignette") return Soft([](Vec2 p) { return glm::smoothstep(0.45f, 1.4f, glm::length(p)); });
    return std::nullopt;
}

}  // namespace engine
