// Pixels in main memory: rows from the top, each colour already multiplied by its opacity.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel White(std::uint8_t coverage) { return {coverage, coverage, coverage, coverage}; }
    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
    // To a file already open for writing, which stays open.
    [[nodiscard]] bool SavePng(int descriptor) const;
};

}  // namespace engine
