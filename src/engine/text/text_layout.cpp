#include "engine/text/text_layout.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
// Keeps a box that was fitted to its text from failing by a rounding error.
constexpr float kSlack = 1.0001f;
// Below the top of a line, in ems: this centres the capitals in it.
constexpr float kBaseline = 0.83f;
// The Latin face lacks it, and it is not worth opening another for.
constexpr char32_t kNoBreakSpace = U'\u00A0';

float LimitOf(float side) { return side > 0 ? side * kSlack : kInfinity; }

HanStyle StyleOf(std::span<const Letter> letters, HanStyle otherwise) {
    if (std::ranges::any_of(letters, IsKana, &Letter::code)) return HanStyle::Japanese;
    if (std::ranges::any_of(letters, IsHangul, &Letter::code)) return HanStyle::Korean;
    return otherwise;
}

}  // namespace

void TextLayout::Arrange(Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 box) {
    ParseMarkup(markup, {0, style.size, style.bold, std::nullopt}, style.capitals, letters_);
    Measure(fonts, style);
    BreakLines(kInfinity);
    naturalWidth_ = WidestLine();

    // Shrinking may keep a katakana word whole; if it cannot, the word is broken at the largest size that
    // otherwise fits.
    float scale = 1;
    std::optional<float> brokenButFits;
    bool whole = TryScale(scale, style, box);
    while (!whole && scale > style.shrink) {
        if (!overflows_ && !brokenButFits) brokenButFits = scale;
        scale = std::max(scale * kShrinkStep, style.shrink);
        whole = TryScale(scale, style, box);
    }
    if (!whole && brokenButFits) {
        scale = *brokenButFits;
        TryScale(scale, style, box);
    }
    Place(scale, style, box);
}

void TextLayout::Measure(Fonts& fonts, const TextStyle& style) {
    const HanStyle hanStyle = StyleOf(letters_, fonts.preferredStyle);
    japanese_ = hanStyle == HanStyle::Japanese;
    cells_.clear();
    codes_.clear();
    for (const Letter& letter : letters_) {
        codes_ += letter.code;
        const bool unseen = letter.code == U'\n' || letter.code == kNoBreakSpace;
        const Glyph glyph = fonts.Find(unseen ? U' ' : letter.code, letter.bold, hanStyle);
        const float kerning = cells_.empty() ? 0 : fonts.Kerning(cells_.back().glyph, glyph);
        cells_.push_back({glyph, (kerning + style.spacing) * letter.size, glyph.advance * letter.size});
    }
}

// True if it fits with every word whole; a katakana word broken across lines does not overflow.
bool TextLayout::TryScale(float scale, const TextStyle& style, Vec2 box) {
    const LineBreak worst = BreakLines(style.wrap ? LimitOf(box.x) / scale : kInfinity);
    float height = 0;
    for (const Line& line : lines_) height += line.size * (&line == &lines_.front() ? 1 : style.lineSpacing);
    size_ = Vec2(WidestLine(), height) * scale;
    overflows_ = worst == LineBreak::Never || size_.x > LimitOf(box.x) || size_.y > LimitOf(box.y);
    return !overflows_ && worst != LineBreak::InsideWord;
}

// Returns the least welcome kind of place at which a line had to end: Never if a word was cut.
LineBreak TextLayout::BreakLines(float limit) {
    lines_.clear();
    LineBreak worst = LineBreak::Allowed;
    size_t begin = 0;
    Breaks last{};
    float width = 0;
    for (size_t i = 0; i < letters_.size();) {
        const char32_t code = letters_[i].code;
        if (i > begin) {
            const LineBreak kind = BreakBefore(i);
            for (size_t k = Rank(LineBreak::InsideWord); k <= Rank(kind); ++k) last[k] = i;
        }
        width += cells_[i].width + (i > begin ? cells_[i].lead : 0);

        if (code == U'\n') {
            ++i;
        } else if (width <= limit || i == begin || IsBlank(code)) {
            ++i;
            continue;
        } else if (const auto [at, kind] = BestBreak(begin, last, limit); kind != LineBreak::Never) {
            i = at;
            worst = std::min(worst, kind);
        } else {
            worst = LineBreak::Never;
        }
        AddLine(begin, i);
        begin = i;
        width = 0;
    }
    if (begin < letters_.size()) AddLine(begin, letters_.size());
    return worst;
}

// The most welcome place since `begin` after which what follows, up to the next place as welcome, fits on a
// line of its own. Failing that, the last place at all: what is longer than a line is cut anyway, so it may
// as well fill this one.
std::pair<size_t, LineBreak> TextLayout::BestBreak(size_t begin, const Breaks& last, float limit) const {
    for (size_t k = Rank(LineBreak::Allowed); k > Rank(LineBreak::InsideWord); --k) {
        const auto kind = static_cast<LineBreak>(k);
        if (last[k] > begin && UnitFits(last[k], kind, limit)) return {last[k], kind};
    }
    const size_t fill = last[Rank(LineBreak::InsideWord)];
    return fill > begin ? std::pair(fill, BreakBefore(fill)) : std::pair(begin, LineBreak::Never);
}

LineBreak TextLayout::BreakBefore(size_t i) const {
    const LineBreak kind = LineBreakBefore(codes_, i);
    return kind == LineBreak::InsidePhrase && !japanese_ ? LineBreak::Allowed : kind;
}

// Whether what starts there, up to the next place of that kind or a better one, fits on a line of its own.
bool TextLayout::UnitFits(size_t begin, LineBreak kind, float limit) const {
    float width = cells_[begin].width;
    for (size_t i = begin + 1; i < letters_.size() && width <= limit; ++i) {
        const char32_t code = letters_[i].code;
        if (code == U'\n' || IsBlank(code) || BreakBefore(i) >= kind) break;
        width += cells_[i].lead + cells_[i].width;
    }
    return width <= limit;
}

void TextLayout::AddLine(size_t begin, size_t end) {
    // An empty line is as high as its line end.
    Line line{begin, end, 0, letters_[begin].size};
    while (line.end > begin && IsBlank(cells_[line.end - 1].glyph.code)) --line.end;
    for (size_t i = begin; i < line.end; ++i) {
        line.width += cells_[i].width + (i > begin ? cells_[i].lead : 0);
        line.size = std::max(line.size, letters_[i].size);
    }
    lines_.push_back(line);
}

float TextLayout::WidestLine() const {
    return lines_.empty() ? 0 : std::ranges::max(lines_, {}, &Line::width).width;
}

void TextLayout::Place(float scale, const TextStyle& style, Vec2 box) {
    placed_.clear();
    float top = size_.y + (box.y - size_.y) * style.align.y;
    for (const Line& line : lines_) {
        const float size = line.size * scale;
        if (&line != &lines_.front()) top -= size * (style.lineSpacing - 1);
        Vec2 pen((box.x - line.width * scale) * style.align.x, top - size * kBaseline);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Cell& cell = cells_[i];
            if (i > line.begin) pen.x += cell.lead * scale;
            if (!IsBlank(cell.glyph.code)) {
                placed_.push_back({cell.glyph, pen, letters_[i].size * scale, letters_[i].color});
            }
            pen.x += cell.width * scale;
        }
        top -= size;
    }
}

}  // namespace engine
