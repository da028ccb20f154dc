#include "engine/graphics/pictures/bitmap.h"

#include <SDL_image.h>

namespace engine {

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
