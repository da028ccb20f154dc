#include "engine/text/text_layout.h"

#include <algorithm>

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

    float scale = 1;
    while (!TryScale(scale, style, box) && scale > style.shrink) {
        scale = std::max(scale * kShrinkStep, style.shrink);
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

bool TextLayout::TryScale(float scale, const TextStyle& style, Vec2 box) {
    const bool wordsWhole = BreakLines(style.wrap ? LimitOf(box.x) / scale : kInfinity);
    float height = 0;
    for (const Line& line : lines_) height += line.size * (&line == &lines_.front() ? 1 : style.lineSpacing);
    size_ = Vec2(WidestLine(), height) * scale;
    overflows_ = !wordsWhole || size_.x > LimitOf(box.x) || size_.y > LimitOf(box.y);
    return !overflows_;
}

// Returns false if a word was too long for a line and had to be cut.
bool TextLayout::BreakLines(float limit) {
    lines_.clear();
    bool wordsWhole = true;
    size_t begin = 0, lastBreak = 0, lastPhrase = 0;
    float width = 0;
    for (size_t i = 0; i < letters_.size();) {
        const char32_t code = letters_[i].code;
        if (i > begin) {
            const LineBreak kind = BreakBefore(i);
            if (kind != LineBreak::Never) lastBreak = i;
            if (kind == LineBreak::Allowed) lastPhrase = i;
        }
        width += cells_[i].width + (i > begin ? cells_[i].lead : 0);

        if (code == U'\n') {
            ++i;
        } else if (width <= limit || i == begin || IsBlank(code)) {
            ++i;
            continue;
        } else if (lastPhrase > begin && PhraseFits(lastPhrase, limit)) {
            i = lastPhrase;
        } else if (lastBreak > begin) {
            // A phrase longer than a line is cut anyway, so it may as well fill this one.
            i = lastBreak;
        } else {
            wordsWhole = false;
        }
        AddLine(begin, i);
        begin = i;
        width = 0;
    }
    if (begin < letters_.size()) AddLine(begin, letters_.size());
    return wordsWhole;
}

LineBreak TextLayout::BreakBefore(size_t i) const {
    const LineBreak kind = LineBreakBefore(codes_, i);
    return kind == LineBreak::InsidePhrase && !japanese_ ? LineBreak::Allowed : kind;
}

// Whether the phrase that starts there would fit on a line of its own.
bool TextLayout::PhraseFits(size_t begin, float limit) const {
    float width = cells_[begin].width;
    for (size_t i = begin + 1; i < letters_.size() && width <= limit; ++i) {
        const char32_t code = letters_[i].code;
        if (code == U'\n' || IsBlank(code) || BreakBefore(i) == LineBreak::Allowed) break;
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
