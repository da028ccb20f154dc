/*
 * Turns styled text into quads. Arranged lays the text out in the box and keeps the result until
 * text, style, box or Han style changes; DrawLetters walks the placed glyphs and draws each from a
 * picture shared by all letterings. Layout is independent of the screen's resolution, which
 * matters only in choosing a raster size.
 */
#include "engine/text/lettering.h"

#include <map>

#include "engine/base/shared.h"
#include "engine/graphics/draw_list.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Glyphs are rasterised at these sizes only, so that text which grows or pulses does not flood the atlas.
constexpr std::array kRasterSizes = {12, 17, 24, 34, 48, 68, 96, 136, 192, 272};
// Small letters stay sharp between pixels when drawn from a finer raster.
constexpr float kSmallLetter = 48;
constexpr float kOversampling = 1.4f;

// Small letters ask for 1.4 times their size, up to 48: 20 pixels want 28 and get 34, while 40
// want 56, are held to 48 and get 48. At 60 the size itself counts and gives 68. The search stops
// before the last entry, so anything larger falls back to 272 instead of running off the end.
int RasterSizeFor(float pixels) {
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kSmallLetter));
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

struct GlyphPicture {
    Picture picture;
    Rect area;  // In ems from the pen.
};

GlyphPicture ToPicture(const GlyphBitmap& glyph, int pixelsPerEm) {
    // The clear border gives the outermost ink something to blend with.
    Bitmap bitmap(glyph.width + 2, glyph.height + 2);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            bitmap.At(x + 1, y + 1) = Pixel::White(glyph.coverage[y * glyph.width + x]);
        }
    }
    // The lower left corner, y up, moved out by the border. With `top` 30 and a height of 40 it
    // lies at -11, and the bitmap's 42 rows reach up to 31.
    const Vec2 corner(glyph.left - 1, glyph.top - glyph.height - 1);
    const Vec2 size(bitmap.width, bitmap.height);
    const auto em = static_cast<float>(pixelsPerEm);
    return {Picture(std::move(bitmap)), {corner / em, (corner + size) / em}};
}

class GlyphPictures {
public:
    // Returned references stay valid as more pictures are added, since a std::map does not move
    // its entries.
    const GlyphPicture& Of(const Glyph& glyph, int pixelsPerEm) {
        const std::tuple key{glyph.code, glyph.face, pixelsPerEm};
        if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
        return pictures_.emplace(key, ToPicture(Shared<Fonts>().Rasterize(glyph, pixelsPerEm), pixelsPerEm))
            .first->second;
    }

private:
    std::map<std::tuple<char32_t, uint8_t, int>, GlyphPicture> pictures_;
};

}  // namespace

// Existing letterings need no notice: the style is part of their Setting, so they are arranged
// again when next asked.
void Lettering::SetLanguage(std::string_view language) {
    Shared<Fonts>().preferredStyle = language == "Japanese" ? HanStyle::Japanese
                                     : language == "Korean" ? HanStyle::Korean
                                                            : HanStyle::Chinese;
}

std::string Lettering::MissingGlyphs(std::string_view markup) {
    TextLayout layout;
    layout.Arrange(Shared<Fonts>(), markup, {}, Vec2(0));
    std::string missing;
    // Repeats are not merged: each missing glyph placed adds its character.
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        if (placed.glyph.missing) missing += ToUtf8(placed.glyph.code);
    }
    return missing;
}

const TextLayout& Lettering::Arranged() const {
    Fonts& fonts = Shared<Fonts>();
    // Only the TextStyle part of this object is copied; the text is compared separately, which
    // spares copying it when nothing has changed.
    const Setting setting{*this, Box().Size(), fonts.preferredStyle};
    if (setting != arrangedAs_ || text != arrangedText_) {
        layout_.Arrange(fonts, text, setting.style, setting.box);
        arrangedAs_ = setting;
        arrangedText_ = text;
    }
    return layout_;
}

void Lettering::DrawLetters(DrawList& list, Color color, Color tint, bool additive) const {
    const Vec2 corner = Box().min;
    const float pixelSize = list.PixelSize();
    for (const PlacedGlyph& placed : Arranged().Glyphs()) {
        const Color ink = placed.color.value_or(color) * tint;
        // Invisible letters are skipped before a picture is made for them.
        if (ink.a <= 0) continue;
        const auto& [picture, area] =
            Shared<GlyphPictures>().Of(placed.glyph, RasterSizeFor(placed.size * pixelSize));
        // The pen is relative to the box's corner, and the picture's area is in ems, so it is
        // scaled by the letter's own size.
        const Vec2 pen = corner + placed.pen;
        list.Quad(picture, {pen + area.min * placed.size, pen + area.max * placed.size}, {ink, additive});
    }
}

}  // namespace engine
