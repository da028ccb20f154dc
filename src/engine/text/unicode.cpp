#include "engine/text/unicode.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kMalformed = 0xFFFD;
constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailBits = 0x3F;
constexpr unsigned kTrailMark = 0x80;

// Closing marks, small kana and the prolonged sound mark stay with what comes before them; opening
// brackets with what comes after.
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー〜…‥）〕」』】〉》”’々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ,.:;?!)%";
constexpr std::u32string_view kNeverEndsLine = U"（〔「『【〈《“‘(";

bool Within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

bool IsIn(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

bool IsFullWidthLetterOrDigit(char32_t code) {
    return Within(code, U'０', U'９') || Within(code, U'Ａ', U'Ｚ') || Within(code, U'ａ', U'ｚ');
}

// Words in katakana, loanwords mostly, are written without spaces and read as one. The middle dot
// between two of them is not part of either.
bool IsKatakana(char32_t code) { return Within(code, U'ァ', U'ヿ') && code != U'・'; }

// Chinese and Japanese are written without spaces, and a line may end between most of their characters.
bool BreaksAnywhere(char32_t code) {
    return (Within(code, 0x2E80, 0x9FFF) || Within(code, 0xFF00, 0xFFEF)) && !IsFullWidthLetterOrDigit(code);
}

bool IsCyrillic(char32_t code) { return Within(code, 0x0400, 0x04FF); }

enum class Script { Han, Hiragana, Katakana, Alphabetic, Mark };

// Letters and digits of Latin, Cyrillic and the other alphabets, at either width.
bool IsAlphabetic(char32_t code) {
    constexpr char32_t kFirstLatin1Letter = U'À', kFirstPunctuation = 0x2000;
    if (code < 0x80) return Within(code, U'0', U'9') || Within(code, U'A', U'Z') || Within(code, U'a', U'z');
    return Within(code, kFirstLatin1Letter, kFirstPunctuation - 1) || IsFullWidthLetterOrDigit(code);
}

Script ScriptOf(char32_t code) {
    if (Within(code, 0x3400, 0x4DBF) || Within(code, 0x4E00, 0x9FFF) || Within(code, 0xF900, 0xFAFF) ||
        code == U'々' || code == U'〆') {
        return Script::Han;
    }
    if (Within(code, U'ぁ', U'ゟ')) return Script::Hiragana;
    if (IsKatakana(code)) return Script::Katakana;
    return IsAlphabetic(code) ? Script::Alphabetic : Script::Mark;
}

// Honorific prefixes are written in kana but belong to the word after them.
constexpr std::u32string_view kPrefixes = U"おご";
// Verb endings that join two kanji into one compound verb, as in 起き上がる or 振り向く.
constexpr std::u32string_view kJoiningEndings = U"きぎしちびみりえけげめ";

Script ScriptOf(char32_t code, char32_t next) {
    return IsIn(kPrefixes, code) && ScriptOf(next) == Script::Han ? Script::Han : ScriptOf(code);
}

// A Japanese phrase is a word, in kanji, katakana or an alphabet, with the kana that follow it: endings and
// particles. So a new one begins where such a word follows kana, and around punctuation.
LineBreak PhraseBreak(char32_t previous, char32_t before, char32_t after, char32_t next) {
    const Script first = ScriptOf(before, after), second = ScriptOf(after, next);
    if (first == Script::Mark || second == Script::Mark) return LineBreak::Allowed;
    const bool compound =
        ScriptOf(previous) == Script::Han && IsIn(kJoiningEndings, before) && second == Script::Han;
    const bool wordBegins = first == Script::Hiragana && second != Script::Hiragana && !compound;
    return wordBegins ? LineBreak::Allowed : LineBreak::InsidePhrase;
}

// Russian keeps a word of one letter, mostly a preposition or a conjunction, with the word after it.
bool IsOneCyrillicLetter(std::u32string_view text, size_t end) {
    return end > 0 && IsCyrillic(text[end - 1]) && (end == 1 || !IsAlphabetic(text[end - 2]));
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kMalformed;

    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty()) return kMalformed;
        const auto trail = static_cast<unsigned char>(text.front());
        if ((trail & ~kTrailBits) != kTrailMark) return kMalformed;
        code = code << kBitsPerTrailByte | (trail & kTrailBits);
        text.remove_prefix(1);
    }
    return code;
}

std::string ToUtf8(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (size_t i = length - 1; i > 0; --i, code >>= kBitsPerTrailByte) {
        bytes[i] = static_cast<char>(kTrailMark | (code & kTrailBits));
    }
    bytes[0] = static_cast<char>(0xFF00U >> length | code);
    return bytes;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

char32_t ToCapital(char32_t code) {
    const bool western = Within(code, U'a', U'z') || (Within(code, U'à', U'þ') && code != U'÷');
    if (western || Within(code, U'а', U'я')) return code - (U'a' - U'A');
    switch (code) {
        case U'ё': return U'Ё';
        case U'œ': return U'Œ';
        case U'ÿ': return U'Ÿ';
        default: return code;
    }
}

bool IsKana(char32_t code) { return Within(code, 0x3040, 0x30FF); }

bool IsHangul(char32_t code) { return Within(code, 0xAC00, 0xD7AF) || Within(code, 0x3130, 0x318F); }

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000'; }

LineBreak LineBreakBefore(std::u32string_view text, size_t i) {
    const char32_t before = text[i - 1], after = text[i];
    if (IsBlank(after) || IsIn(kNeverStartsLine, after) || IsIn(kNeverEndsLine, before)) {
        return LineBreak::Never;
    }
    if (IsBlank(before)) return IsOneCyrillicLetter(text, i - 1) ? LineBreak::Never : LineBreak::Allowed;
    if (before == U'-') return LineBreak::Allowed;
    // Korean puts spaces between its words and wraps only there, as Latin does.
    if (IsHangul(before) || IsHangul(after)) return LineBreak::Never;
    if (IsKatakana(before) && IsKatakana(after)) return LineBreak::InsideWord;
    if (!BreaksAnywhere(before) && !BreaksAnywhere(after)) return LineBreak::Never;
    return PhraseBreak(i > 1 ? text[i - 2] : 0, before, after, i + 1 < text.size() ? text[i + 1] : 0);
}

}  // namespace engine
