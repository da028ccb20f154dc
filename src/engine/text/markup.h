// Turns a UTF-8 string with tags into letters that each know their style. The tags are
// <color=#RRGGBB[AA]>, <size=N> and <b>; they nest, and anything else in angle brackets is plain text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"

namespace engine {

struct Letter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  // Replaces the text's own colour, alpha included.
};

// Replaces `letters` with those of `markup`. Untagged ones take the style of `plain`.
void ParseMarkup(std::string_view markup, const Letter& plain, bool capitals, std::vector<Letter>& letters);

}  // namespace engine
