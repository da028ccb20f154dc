/*
 * Both ways of saving open an SDL stream and pass it to one helper, which writes the PNG and
 * closes the stream even if the writing failed; a null stream makes the save fail.
 */
#include "engine/graphics/pictures/bitmap.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

bool Save(const Bitmap& bitmap, SDL_RWops* out) {
    if (!out) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
        bitmap.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG_RW(surface, out, 0) == 0;
    SDL_FreeSurface(surface);
    return SDL_RWclose(out) == 0 && saved;
}

}  // namespace

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return Save(*this, SDL_RWFromFile(file.c_str(), "wb"));
}

bool Bitmap::SavePng(int descriptor) const {
    // SDL_TRUE below makes the stream close its file, so it works on a duplicate and the caller's
    // descriptor stays open.
    const int copy = dup(descriptor);
    FILE* stream = copy >= 0 ? fdopen(copy, "wb") : nullptr;
    if (!stream && copy >= 0) close(copy);
    SDL_RWops* out = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (!out && stream) std::fclose(stream);
    return Save(*this, out);
}

}  // namespace engine
