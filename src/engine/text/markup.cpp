/*
 * Turns a marked-up string into a flat list of letters that each carry their own size, weight and
 * colour. ParseMarkup offers the rest of the text to a Scribe, which obeys a tag or refuses it;
 * whatever is refused is read as ordinary characters. The Scribe's three stacks hold the state
 * between letters.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// The values of one kind of tag that are open, innermost last.
template <class T>
class OpenTags {
public:
    // Slot 0 holds the plain value and is never closed, so Current has a value at any depth.
    explicit OpenTags(T plain) { values_[0] = plain; }

    const T& Current() const { return values_[depth_]; }

    // With 16 slots, one of them plain, 15 tags of a kind can be open at once. A further one is
    // refused and so shows up as text.
    bool Open(const T& value) {
        if (depth_ + 1 == values_.size()) return false;
        values_[++depth_] = value;
        return true;
    }

    bool Close() {
        if (depth_ == 0) return false;
        --depth_;
        return true;
    }

private:
    static constexpr size_t kDeepest = 16;
    std::array<T, kDeepest> values_{};
    size_t depth_ = 0;
};

std::optional<uint32_t> ParseDigits(std::string_view digits, int base) {
    uint32_t number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number, base);
    // All the digits must be used up: "12px", an empty string and a number beyond 32 bits are
    // refused, and so is a sign.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    const bool opaque = digits.size() == 6;
    const auto number = ParseDigits(digits, 16);
    if (!number || (!opaque && digits.size() != 8)) return std::nullopt;
    // Six digits get a full alpha appended: FF8000 becomes FF8000FF, which gives red 1, green
    // 128/255, blue 0 and alpha 1.
    const uint32_t rgba = opaque ? *number << 8 | 0xFF : *number;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

class Scribe {
public:
    explicit Scribe(const Letter& plain) : colors_(plain.color), sizes_(plain.size), weights_(plain.bold) {}

    Letter Write(char32_t code) const {
        return {code, sizes_.Current(), weights_.Current(), colors_.Current()};
    }

    // Obeys the tag that `markup` starts with, if it does, and removes it.
    bool TakeTag(std::string_view& markup) {
        if (!markup.starts_with('<')) return false;
        const size_t end = markup.find('>');
        // On refusal `markup` is untouched, so the "<" is taken as a letter and the search resumes
        // behind it. In "<<b>" the first attempt sees the tag "<b" and fails; the second finds
        // "<b>" and obeys.
        if (end == std::string_view::npos || !Obey(markup.substr(1, end - 1))) return false;
        markup.remove_prefix(end + 1);
        return true;
    }

private:
    // Each kind of tag has its own stack, so tags may overlap: in "<b><size=30></b>" the size
    // stays open. A closing tag with nothing open is refused.
    bool Obey(std::string_view tag) {
        constexpr std::string_view kColor = "color=#";
        constexpr std::string_view kSize = "size=";
        if (tag == "b") return weights_.Open(true);
        if (tag == "/b") return weights_.Close();
        if (tag == "/color") return colors_.Close();
        if (tag == "/size") return sizes_.Close();
        if (tag.starts_with(kColor)) {
            const auto color = ParseHexColor(tag.substr(kColor.size()));
            // A colour that cannot be parsed must not be opened: an empty one stands for untagged
            // letters.
            return color && colors_.Open(color);
        }
        if (tag.starts_with(kSize)) {
            const auto size = ParseDigits(tag.substr(kSize.size()), 10);
            return size && sizes_.Open(static_cast<float>(*size));
        }
        return false;
    }

    OpenTags<std::optional<Color>> colors_;
    OpenTags<float> sizes_;
    OpenTags<bool> weights_;
};

}  // namespace

void ParseMarkup(std::string_view markup, const Letter& plain, bool capitals, std::vector<Letter>& letters) {
    letters.clear();
    Scribe scribe(plain);
    while (!markup.empty()) {
        if (scribe.TakeTag(markup)) continue;
        const char32_t code = TakeCodePoint(markup);
        // Dropping the carriage return leaves a single line feed of a Windows line end.
        if (code == U'\r') continue;
        // One character becomes two letters here, "Straße" giving "STRASSE", so positions in
        // `letters` do not match those in the markup.
        if (capitals && code == U'ß') {
            letters.insert(letters.end(), 2, scribe.Write(U'S'));
        } else {
            letters.push_back(scribe.Write(code == U'\t' ? U' ' : capitals ? ToCapital(code) : code));
        }
    }
}

}  // namespace engine
