// The typefaces: Play for Latin and Cyrillic, and Noto Sans CJK for whatever Play lacks. A face is opened
// the first time a letter needs it. Measures are in ems and unhinted, so text wraps the same way at
// every resolution, and whether or not it is ever drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// The three languages share characters but shape them differently. In the order of the font collection.
enum class HanStyle : uint8_t { Japanese, Korean, Chinese };

struct Glyph {
    char32_t code = 0;
    uint8_t face = 0;
    bool missing = false;
    float advance = 0;
};

// Coverage of one glyph, top row first. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

class Fonts {
public:
    Fonts();
    ~Fonts();

    Glyph Find(char32_t code, bool bold, HanStyle style);
    float Kerning(const Glyph& left, const Glyph& right);
    GlyphBitmap Rasterize(const Glyph& glyph, int pixelsPerEm);

    // For text whose own letters do not tell which language it is in.
    HanStyle preferredStyle = HanStyle::Chinese;

private:
    class Face;
    Face& Open(uint8_t face);

    static constexpr size_t kFaceCount = 8;  // Play and three Han styles, each regular and bold.
    std::array<std::unique_ptr<Face>, kFaceCount> faces_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;
};

}  // namespace engine
