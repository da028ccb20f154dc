/*
 * Chooses a face for each character, measures it and renders it through SDL_ttf. Find settles the
 * face and returns a Glyph, which Kerning and Rasterize then take to reach the same face again.
 * Glyphs and kerning pairs are remembered for the life of the object, while bitmaps are rendered
 * anew on every call. A face's font has one current size, shared by measuring and rendering, so
 * each use must first set the size it needs.
 */
#include "engine/text/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// Regular, then bold.
constexpr std::array kPlayFiles = {"/usr/share/fonts/truetype/play/Play-Regular.ttf",
                                   "/usr/share/fonts/truetype/play/Play-Bold.ttf"};
constexpr std::array kHanFiles = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                  "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};

// The library measures in whole pixels; at this size a pixel is one design unit.
constexpr int kMeasuringSize = 1000;

uint8_t PlayFace(bool bold) { return bold ? 1 : 0; }
// Faces 0 and 1 are Play; the Han styles follow in pairs, regular then bold. Bold Korean is 2 * (1
// + 1) + 1 = 5, and Open undoes this: 5 % 2 = 1 picks the bold file and 5 / 2 - 1 = 1 the font
// within the collection. A new style therefore needs kFaceCount raised.
uint8_t HanFace(bool bold, HanStyle style) {
    return static_cast<uint8_t>(2 * (1 + static_cast<int>(style)) + PlayFace(bold));
}
bool IsPlay(uint8_t face) { return face < 2; }

// A code point fits in 21 bits, so the fields of 24 bits cannot overlap, and the order of a pair
// matters: "AV" and "VA" have different keys.
uint64_t KeyOf(uint8_t face, char32_t first, char32_t second = 0) {
    return uint64_t{face} << 48 | uint64_t{first} << 24 | second;
}

float ToEms(int units) { return static_cast<float>(units) / kMeasuringSize; }

// Cuts the inked part out of a rendered cell, which is a whole line high.
GlyphBitmap Crop(const SDL_Surface& cell, int penX, int baseline) {
    const auto at = [&](int x, int y) {
        return static_cast<const uint8_t*>(cell.pixels) + y * cell.pitch + x;
    };
    // SDL_UnionRect ignores an empty rectangle, so the union starts at the first inked pixel and
    // not at the cell's corner. A cell without ink, as for a blank, leaves it empty and yields a
    // bitmap of no size.
    SDL_Rect ink{};
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (*at(x, y) != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    // Rows count downwards but `top` counts upwards from the baseline: with the baseline at row 40
    // and the first ink in row 10, `top` is 30.
    GlyphBitmap bitmap{ink.w, ink.h, ink.x - penX, baseline - ink.y, {}};
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        bitmap.coverage.insert(bitmap.coverage.end(), at(ink.x, y), at(ink.x + ink.w, y));
    }
    return bitmap;
}

}  // namespace

class Fonts::Face {
public:
    // The 1 hands the stream over to the library. If opening fails the constructor throws, and the
    // destructor, which expects a font, does not run.
    Face(const char* file, long index)
        : font_(TTF_OpenFontIndexRW(OpenFile(file), 1, kMeasuringSize, index)) {
        if (!font_)
            throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Face() { TTF_CloseFont(font_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font_, code) != 0; }

    float Advance(char32_t code) {
        int advance = 0;
        TTF_GlyphMetrics32(AtSize(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return ToEms(advance);
    }

    // Only shaping reads this font's kerning tables. The bars keep overhanging ink out of the measure.
    float Kerning(char32_t left, char32_t right) {
        const auto width = [&](const std::string& letters) {
            int units = 0;
            TTF_SizeUTF8(AtSize(kMeasuringSize), ("|" + letters + "|").c_str(), &units, nullptr);
            return units;
        };
        const std::string first = ToUtf8(left), second = ToUtf8(right);
        // Subtracting both single widths takes the bars away twice, so the bars alone are added
        // back. If "|AV|" is 1550 wide, "|A|" and "|V|" 1000 each and "||" 400, the kerning is -50
        // units, or -0.05 em.
        return ToEms(width(first + second) - width(first) - width(second) + width(""));
    }

    GlyphBitmap Rasterize(char32_t code, int pixelsPerEm) {
        constexpr SDL_Color kInk{255, 255, 255, 255}, kPaper{0, 0, 0, 255};
        TTF_Font* font = AtSize(pixelsPerEm);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> cell(
            TTF_RenderGlyph32_Shaded(font, code, kInk, kPaper), SDL_FreeSurface);
        // A failed rendering gives an empty bitmap rather than an exception.
        if (!cell) return {};
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
        // The cell grows to hold ink that lies left of the pen or above the line.
        return Crop(*cell, std::max(0, -left), std::max(top, TTF_FontAscent(font)));
    }

private:
    // The library's own opening says only that it failed, not why, such as too many open files.
    static SDL_RWops* OpenFile(const char* file) {
        FILE* stream = std::fopen(file, "rbe");
        if (!stream)
            throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, std::strerror(errno)));
        SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
        // SDL closes the stream along with its source, but if no source was made the stream is
        // still ours to close. The null result then makes the constructor throw.
        if (!source) std::fclose(stream);
        return source;
    }

    // Any call that depends on the size must get the font from here, since the last caller may
    // have left another size set.
    TTF_Font* AtSize(int size) {
        if (size != size_) TTF_SetFontSize(font_, size_ = size);
        return font_;
    }

    TTF_Font* font_;
    int size_ = kMeasuringSize;
};

Fonts::Fonts() {
    if (TTF_Init() != 0)
        throw std::runtime_error(fmt::format("cannot start the font library: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // The fonts must be closed before TTF_Quit; left to the member's own destruction, they would
    // be closed after it.
    faces_ = {};
    TTF_Quit();
}

// If a font cannot be opened the exception leaves the slot empty, so the next call tries again.
Fonts::Face& Fonts::Open(uint8_t face) {
    if (!faces_[face]) {
        const size_t weight = face % 2;
        faces_[face] = IsPlay(face) ? std::make_unique<Face>(kPlayFiles[weight], 0)
                                    : std::make_unique<Face>(kHanFiles[weight], face / 2 - 1);
    }
    return *faces_[face];
}

Glyph Fonts::Find(char32_t code, bool bold, HanStyle style) {
    const uint8_t fallback = HanFace(bold, style);
    // The key uses the Han face even for letters that Play has, because it states both weight and
    // style before any font is consulted. An "A" asked for in two styles is thus stored twice,
    // with the same Play face.
    const uint64_t key = KeyOf(fallback, code);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const uint8_t face = Open(PlayFace(bold)).Has(code) ? PlayFace(bold) : fallback;
    // Play is chosen only if it has the character, so `missing` means that the Han fallback lacks
    // it as well. The glyph still gets that face and its advance.
    return glyphs_[key] = {code, face, !Open(face).Has(code), Open(face).Advance(code)};
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    // Pairs across two faces, including regular next to bold, and pairs of Han glyphs are not
    // kerned.
    if (left.face != right.face || !IsPlay(left.face)) return 0;
    const auto [entry, isNew] = kerning_.try_emplace(KeyOf(left.face, left.code, right.code));
    if (isNew) entry->second = Open(left.face).Kerning(left.code, right.code);
    return entry->second;
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, int pixelsPerEm) {
    return Open(glyph.face).Rasterize(glyph.code, pixelsPerEm);
}

}  // namespace engine
