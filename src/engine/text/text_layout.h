// Sets marked-up text in a box: breaks it into lines, aligns them, and shrinks the letters until they
// fit. A side of the box that is zero sets no limit, and text is then aligned about that edge.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace engine {

struct TextStyle {
    float size = 44;
    bool bold = false;
    bool capitals = false;
    float spacing = 0;  // Extra room between letters, in ems.
    float lineSpacing = 1.35f;
    Vec2 align{0.5f, 0.5f};  // From the box's bottom left (0, 0) to its top right (1, 1).
    bool wrap = true;
    float shrink = 0.7f;  // The smallest fraction of its size that text may shrink to.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen{};  // On the baseline, from the box's bottom left.
    float size = 0;
    std::optional<Color> color;
};

class TextLayout {
public:
    void Arrange(Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 box);

    // Everything but blanks and line ends.
    std::span<const PlacedGlyph> Glyphs() const { return placed_; }
    size_t LineCount() const { return lines_.size(); }
    Vec2 Size() const { return size_; }
    // The width it would take at full size with no wrapping.
    float NaturalWidth() const { return naturalWidth_; }
    bool Overflows() const { return overflows_; }

private:
    // One letter at full size. `lead` is the kerning and spacing between it and the letter before.
    struct Cell {
        Glyph glyph;
        float lead = 0, width = 0;
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, size = 0;
    };

    // The last place of each kind, or a better one, at which the line being filled may end.
    using Breaks = std::array<size_t, 4>;
    static constexpr size_t Rank(LineBreak kind) { return static_cast<size_t>(kind); }

    void Measure(Fonts& fonts, const TextStyle& style);
    bool TryScale(float scale, const TextStyle& style, Vec2 box);
    LineBreak BreakLines(float limit);
    std::pair<size_t, LineBreak> BestBreak(size_t begin, const Breaks& last, float limit) const;
    LineBreak BreakBefore(size_t i) const;
    bool UnitFits(size_t begin, LineBreak kind, float limit) const;
    void AddLine(size_t begin, size_t end);
    float WidestLine() const;
    void Place(float scale, const TextStyle& style, Vec2 box);

    std::vector<Letter> letters_;
    std::u32string codes_;  // The letters' characters alone, for the line breaker.
    std::vector<Cell> cells_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> placed_;
    Vec2 size_{};
    float naturalWidth_ = 0;
    bool overflows_ = false;
    bool japanese_ = false;
};

}  // namespace engine
