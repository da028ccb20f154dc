// What text needs to know about characters, for the scripts the fonts cover: Latin, Cyrillic, Chinese,
// Japanese and Korean. Strings are UTF-8 everywhere.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Removes the first character of a non-empty string and returns it; U+FFFD for a malformed one.
char32_t TakeCodePoint(std::string_view& text);
std::string ToUtf8(char32_t code);

// Counting and cutting by characters, for text that is typed out.
size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);

char32_t ToCapital(char32_t code);
bool IsKana(char32_t code);
bool IsHangul(char32_t code);

// A space that a line may end at; the no-break spaces are not.
bool IsBlank(char32_t code);

// Where a line may end between two characters, from the least to the most welcome.
enum class LineBreak {
    Never,
    // Inside a word of katakana: only when the word itself is longer than the line.
    InsideWord,
    // Inside a word of Chinese characters and kana: Japanese ends a line there only when a phrase is longer
    // than the line. Chinese, which has no kana, ends a line between most of its characters.
    InsidePhrase,
    Allowed,
};

// At spaces and after hyphens, though not after a Russian word of one letter; in Chinese and Japanese also
// between most characters, though not inside a word of Latin letters and digits, before a closing mark,
// small kana or the long-vowel mark, or after an opening one; inside a word of katakana only as a last
// resort. Korean breaks at spaces only. This is about the place before `text[i]`, for 0 < i < text.size().
LineBreak LineBreakBefore(std::u32string_view text, size_t i);

}  // namespace engine
