#include "engine/graphics/pictures/vector_art.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>

#include "engine/base/shared.h"
#include "engine/data/files.h"

namespace engine {
namespace {

constexpr float kLargestSide = 4096;

Vec2 DeclaredSize(const std::string& file, const std::string& svg) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
        const auto line = 1 + std::ranges::count(svg.substr(0, parsed.offset), '\n');
        throw DataError(format("{}:{}: {}", file, line, parsed.description()));
    }
    const pugi::xml_node root = document.child("svg");
    const Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
    // Each side is compared apart, so that a side that is not a number fails as well.
    const auto fits = [](float side) { return side >= 1 && side <= kLargestSide; };
    if (fits(size.x) && fits(size.y)) return size;
    throw DataError(
        format("{}:1: expected an <svg> with a width and a height of 1 to {}", file, kLargestSide));
}

Bitmap Rasterise(const std::string& file, const std::string& svg, int width, int height) {
    using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Stream stream(SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_RWclose);
    const Surface surface(IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface);
    if (!surface) throw DataError(format("{}:1: {}", file, IMG_GetError()));

    Bitmap bitmap(std::min(surface->w, width), std::min(surface->h, height));
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * int(sizeof(Pixel)));
    for (Pixel& pixel : bitmap.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

}  // namespace

Picture LoadVectorArt(const Node& name) {
    const std::string file = format("art/{}.svg", name.Text());
    const auto svg = Shared<DataFiles>().ReadText(file);
    if (!svg) name.Fail("there is no picture {}", file);
    return {DeclaredSize(file, *svg),
            [file, svg = *svg](int width, int height) { return Rasterise(file, svg, width, height); }};
}

}  // namespace engine
