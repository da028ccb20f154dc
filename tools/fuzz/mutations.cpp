/*
 * A seed and a file's name decide how that file is damaged. Mutate seeds one generator from both,
 * draws a maker from the list that suits the name, and the maker draws the rest from the same
 * generator. Makers work on text in memory and return it with a description and a form; nothing
 * touches the disk until Write turns that form into a file, folder, link or FIFO. A maker that
 * finds nothing to damage hands over to a simpler one, which may in the end be FlipByte. Because
 * draws share one generator, adding, removing or reordering one changes what existing seeds
 * produce.
 */
#include "fuzz/mutations.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

namespace mutate {
namespace {

constexpr size_t kLongName = 1 << 20;

// Some lie just past a range: 2147483648 and -2147483649 are one beyond a 32-bit integer, and 1e39
// is too large for a float but not for a double. Others are spellings of infinity and NaN that one
// parser may take and another refuse.
constexpr const char* kHostileNumbers[] = {
    "inf",    "-inf",       ".inf",     "-.inf",  "nan",        ".nan",        "NaN",
    "1e308",  "-1e308",     "1e39",     "3.5e38", "2147483648", "-2147483649", "9223372036854775808",
    "1e-320", "0x7fffffff", "1e999999", "-0",
};

// Each is finite as a double but larger in size than the largest float, about 3.4028235e38.
constexpr const char* kPastFloats[] = {"1e39", "-1e39", "3.5e38", "-3.5e38", "1e300", "3.4028236e38"};

// These all stay finite in a float, so a check for infinity alone lets them through.
constexpr const char* kHugeAmounts[] = {"3e38", "1e30", "1e15", "1e9", "2147483647"};

// Whole documents or pieces that an XML reader must refuse or read safely.
constexpr const char* kHostileXml[] = {
    "&#0;",
    "&#xD800;",
    "&#x110000;",
    "&undefined;",
    "&#99999999999;",
    "<!DOCTYPE t [<!ENTITY e \"x\">]>",
    "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
    "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>",
    "<!DOCTYPE t [<!ENTITY x SYSTEM \"/etc/passwd\">]>&x;",
    "<![CDATA[",
    "</unopened>",
    "<unclosed>",
    "\xff\xfe",
    "\xc3\x28",
};

// The count must not be zero, since count - 1 would wrap round to the largest size_t. Callers make
// sure of that before they draw.
size_t Pick(Random& random, size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

// There is at least one start, 0, even for empty text, so a caller can pick from the result
// unchecked. A newline that ends the text starts no line: "a\nb\n" gives 0 and 2.
std::vector<size_t> LineStarts(const std::string& text) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(i + 1);
    return starts;
}

int LineOf(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

std::string Where(const std::string& text, size_t offset) {
    return " at line " + std::to_string(LineOf(text, offset));
}

// The places in the text that match, as offset and length.
std::vector<std::pair<size_t, size_t>> Matches(const std::string& text, const std::regex& pattern) {
    // Group 1 of the pattern is the part to be replaced, and what surrounds it is only context. A
    // pattern passed in must therefore have that group.
    std::vector<std::pair<size_t, size_t>> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.emplace_back(it->position(1), it->length(1));
    return found;
}

Mutant Replace(std::string text, std::pair<size_t, size_t> span, const std::string& with,
               const std::string& kind) {
    // Worked out before the replacement, while the offset and the newlines before it still belong
    // to the same text.
    const std::string what = kind + Where(text, span.first);
    text.replace(span.first, span.second, with);
    return {std::move(text), what};
}

Mutant FlipByte(Random& random, std::string text) {
    if (text.empty()) return {text, "empty file left empty"};
    const size_t at = Pick(random, text.size());
    // Flipping one bit always changes the byte: bit 5 turns 'a' (0x61) into 'A' (0x41).
    text[at] = static_cast<char>(text[at] ^ (1 << Pick(random, 8)));
    return {text, "byte flipped" + Where(text, at)};
}

Mutant Truncate(Random& random, std::string text) {
    // The cut falls before the last byte at the latest, so text that is not empty always loses
    // something, and may lose everything.
    const size_t at = text.empty() ? 0 : Pick(random, text.size());
    const std::string what = "cut off" + Where(text, at);
    text.resize(at);
    return {std::move(text), what};
}

Mutant DeleteLines(Random& random, std::string text) {
    const auto starts = LineStarts(text);
    const size_t first = Pick(random, starts.size());
    const size_t count = 1 + Pick(random, 2);
    // In "a\nb\nc\n" the lines start at 0, 2 and 4. Deleting one line from the second erases 2 up
    // to 4; from the third there is no later start, so the erasure runs to the end of the text.
    const size_t end = first + count < starts.size() ? starts[first + count] : text.size();
    const std::string what = std::to_string(count) + " lines deleted" + Where(text, starts[first]);
    text.erase(starts[first], end - starts[first]);
    return {std::move(text), what};
}

Mutant HostileNumber(Random& random, std::string text) {
    // A number has to stand between separators or line ends, so the digits of v2 or 1.2.3 are left
    // alone. The separator after it is only looked at, not consumed, so that in "1,2" the comma
    // can still introduce the 2. In the classes a closing parenthesis must not come straight
    // before a quote, which would end the raw string.
    static const std::regex number(
        R"((?:^|[\s:\[,{="(])(-?[0-9]+(?:\.[0-9]+)?(?:e-?[0-9]+)?)(?=[\s,\]}"")]|$))", std::regex::multiline);
    const auto found = Matches(text, number);
    if (found.empty()) return FlipByte(random, std::move(text));
    const std::string with = kHostileNumbers[Pick(random, std::size(kHostileNumbers))];
    return Replace(std::move(text), found[Pick(random, found.size())], with, "number made " + with);
}

// A scalar becomes a list or a map, or a list or map becomes a scalar.
Mutant SwapType(Random& random, std::string text) {
    // Takes a value on the same line as its key, without trailing blanks or comment: "speed: 3 #
    // fast" gives 3. A key with nothing after it, such as "children:", does not match.
    static const std::regex value(R"(^[ \t-]*[A-Za-z_][\w.]*: +([^\s#][^#\n]*?)\s*(?:#.*)?$)",
                                  std::regex::multiline);
    const auto found = Matches(text, value);
    if (found.empty()) return FlipByte(random, std::move(text));
    const auto span = found[Pick(random, found.size())];
    const std::string old = text.substr(span.first, span.second);
    // The first three wrap the old value, and the others discard it.
    const std::string forms[] = {
        "[" + old + "]", "{x: " + old + "}", "\"" + old + "\"", "7", "[]", "{}", "~"};
    const std::string with = forms[Pick(random, std::size(forms))];
    // The old value may be long, so the description shows only the first 40 characters.
    return Replace(std::move(text), span, with, "value made " + with.substr(0, 40));
}

// A name, key or tag made a megabyte long.
Mutant LongName(Random& random, std::string text) {
    // Matches the first word of a line, after any indent or dashes, or the word after <. A closing
    // tag has a slash there and is not matched, so a renamed element no longer agrees with its
    // end.
    static const std::regex name(R"((?:^[ \t-]*|<)([A-Za-z_][\w]*))", std::regex::multiline);
    const auto found = Matches(text, name);
    if (found.empty()) return FlipByte(random, std::move(text));
    const auto span = found[Pick(random, found.size())];
    // Taken before the text is handed on: the order in which arguments are made is the compiler's.
    std::string longName = text.substr(span.first, span.second) + std::string(kLongName, 'n');
    return Replace(std::move(text), span, longName, "name made a megabyte long");
}

// A number in a picture past what a float holds, where a rasteriser reads floats; most often a gradient's,
// which the rasteriser works on furthest.
Mutant PictureNumber(Random& random, std::string text) {
    static const std::regex number(R"((?:^|[\s,="(])(-?[0-9]+(?:\.[0-9]+)?)(?=[\s,"")]|$))",
                                   std::regex::multiline);
    static const std::regex gradient(R"((<(?:radial|linear)Gradient[^>]*>))");
    auto found = Matches(text, number);
    if (found.empty()) return FlipByte(random, std::move(text));
    const auto gradients = Matches(text, gradient);
    const auto inGradient = [&](std::pair<size_t, size_t> span) {
        return std::ranges::any_of(gradients, [&](auto tag) {
            return span.first > tag.first && span.first < tag.first + tag.second;
        });
    };
    // If any number lies in a gradient's tag, two draws in three keep only those. Testing for one
    // first also keeps the list from being emptied, which the Pick below could not bear.
    if (std::ranges::any_of(found, inGradient) && Pick(random, 3) > 0)
        std::erase_if(found, std::not_fn(inGradient));
    const std::string with = kPastFloats[Pick(random, std::size(kPastFloats))];
    return Replace(std::move(text), found[Pick(random, found.size())], with, "picture's number made " + with);
}

// A speed, length, count or time made far larger than any that data needs.
Mutant HugeAmount(Random& random, std::string text) {
    // The key has to end in one of these words and consist of letters alone: fireRate matches,
    // speedUp and max_speed do not.
    static const std::regex amount(
        R"((?:^|[\s{,])(?:[A-Za-z]*(?:[Ss]peed|[Ll]ength|[Cc]ount|[Tt]ime|[Dd]elay|[Dd]uration|[Rr]ate))\s*:\s*(-?[0-9]+(?:\.[0-9]+)?)(?=[\s,}\]]|$))",
        std::regex::multiline);
    const auto found = Matches(text, amount);
    if (found.empty()) return HostileNumber(random, std::move(text));
    const std::string with = kHugeAmounts[Pick(random, std::size(kHugeAmounts))];
    return Replace(std::move(text), found[Pick(random, found.size())], with, "amount made " + with);
}

// As an editor on another system may save it.
Mutant ByteOrderMark(Random&, std::string text) {
    return {"\xEF\xBB\xBF" + std::move(text), "byte-order mark put first at line 1"};
}

// Lines that end in a carriage return alone, as old editors wrote them.
Mutant CarriageReturns(Random&, std::string text) {
    std::string ended;
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the first half of a CRLF pair, since the newline after it becomes a carriage
        // return itself: "a\r\nb\n" gives "a\rb\r", not a doubled one.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        ended += text[i] == '\n' ? '\r' : text[i];
    }
    return {std::move(ended), "lines made to end in a carriage return alone from line 1"};
}

Mutant FarPastTheLimit(Random&, std::string text) {
    // The text stays as it is; the form tells Write to lengthen the file on disk, so the length
    // never has to be held in memory.
    return {std::move(text), "made 3 GB long, past line 1", Form::Sparse};
}

// What is not a file at all: a reader that waits on a FIFO, or reads /dev/zero to its end, never returns.
Mutant SpecialFile(Random& random, std::string) {
    constexpr std::pair<Form, std::string_view> kForms[] = {
        {Form::Fifo, "a FIFO"}, {Form::LinkToZero, "a link to /dev/zero"}, {Form::Folder, "a folder"}};
    const auto& [form, name] = kForms[Pick(random, std::size(kForms))];
    return {"", "made " + std::string(name) + " at line 1", form};
}

// Two rows of the scene list, the first row half the time: indices and names then disagree.
Mutant SwapRows(Random& random, std::string text) {
    std::vector<std::pair<size_t, size_t>> rows;
    bool inList = false;
    for (const size_t start : LineStarts(text)) {
        // The last line may have no newline, and find then gives npos, which min brings down to
        // the text's size.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        // Any line that starts at the margin, unless it is blank or a comment, opens or closes the
        // list. Within it, only lines indented by exactly two blanks count as rows; deeper ones
        // are passed over without ending the list.
        if (!line.starts_with(' ') && !line.starts_with('#') && !line.empty())
            inList = line.starts_with("scenes:");
        else if (inList && line.starts_with("  ") && line.size() > 2 && line[2] != ' ' && line[2] != '#')
            rows.emplace_back(start, end - start);
    }
    if (rows.size() < 2) return DeleteLines(random, std::move(text));
    const size_t first = Pick(random, 2) == 0 ? 0 : Pick(random, rows.size());
    // Draws from one row fewer and steps over the first, so the two always differ. With four rows
    // and first at 1, the draws 0, 1 and 2 give 0, 2 and 3.
    size_t second = Pick(random, rows.size() - 1);
    if (second >= first) ++second;
    // Pairs compare by offset first, so early is the row nearer the start.
    const auto [early, late] = std::minmax(rows[first], rows[second]);
    const std::string what = "rows swapped" + Where(text, early.first) + " and" + Where(text, late.first);
    const std::string earlyText = text.substr(early.first, early.second);
    const std::string lateText = text.substr(late.first, late.second);
    // The later row is replaced first. Rows may differ in length, and changing the early one first
    // would shift the offset of the late one.
    text.replace(late.first, late.second, earlyText);
    text.replace(early.first, early.second, lateText);
    return {std::move(text), what};
}

Mutant HostileXml(Random& random, std::string text) {
    const std::string with = kHostileXml[Pick(random, std::size(kHostileXml))];
    std::vector<size_t> places;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '>') places.push_back(i + 1);
    // Without a > the piece goes at the very start, so there is always a place to pick.
    if (places.empty()) places.push_back(0);
    const size_t at = places[Pick(random, places.size())];
    // A length of zero makes this an insertion. The description gives the number of bytes and not
    // the bytes, some of which are not valid text.
    return Replace(std::move(text), {at, 0}, with,
                   "XML given " + std::to_string(with.size()) + " hostile bytes");
}

}  // namespace

std::vector<Kind> KindsFor(std::string_view name) {
    std::vector<Kind> kinds = {{"flipped byte", FlipByte},
                               {"cut", Truncate},
                               {"deleted lines", DeleteLines},
                               {"hostile number", HostileNumber},
                               {"long name", LongName},
                               {"byte-order mark", ByteOrderMark},
                               {"carriage returns", CarriageReturns},
                               {"far past the limit", FarPastTheLimit},
                               {"special file", SpecialFile}};
    // A kind's weight is the number of times it is in the list. A plain .yaml file has 9 + 2 + 2 =
    // 13 entries; scenes.yaml has 21, of which 8 swap rows.
    const auto add = [&](Kind kind, int times) { kinds.insert(kinds.end(), times, kind); };
    if (name.ends_with(".svg")) add({"picture number", PictureNumber}, 2);
    if (name.ends_with(".xml") || name.ends_with(".svg")) {
        add({"hostile XML", HostileXml}, 2);
    } else {
        add({"swapped type", SwapType}, 2);
        add({"huge amount", HugeAmount}, 2);
    }
    if (name == "scenes.yaml" || name.ends_with("/scenes.yaml")) add({"swapped rows", SwapRows}, 8);
    return kinds;
}

Mutant Mutate(std::uint64_t seed, std::string text, std::string_view name) {
    // Multiplying by an odd constant keeps different seeds different and spreads neighbours apart.
    // The name is hashed as given, so another path to the same file gives other damage, and
    // std::hash may differ between standard libraries.
    Random random(seed * 0x9e3779b97f4a7c15ULL + std::hash<std::string_view>{}(name));
    const std::vector<Kind> kinds = KindsFor(name);
    return kinds[Pick(random, kinds.size())].make(random, std::move(text));
}

// For a FIFO, folder or link the path must not exist yet, or the result is false. A text is
// written over a regular file that is already there.
bool Write(const Mutant& mutant, const std::filesystem::path& out) {
    std::error_code error;
    switch (mutant.form) {
        case Form::Fifo: return mkfifo(out.c_str(), 0644) == 0;
        case Form::Folder: return std::filesystem::create_directory(out, error);
        case Form::LinkToZero: std::filesystem::create_symlink("/dev/zero", out, error); return !error;
        case Form::Text:
        case Form::Sparse: break;
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is resized or measured.
    std::ofstream(out, std::ios::binary) << mutant.text;
    if (mutant.form == Form::Sparse) std::filesystem::resize_file(out, kFarPastTheLimit, error);
    // The stream's own state is gone by now, so a write that fell short shows only in the size.
    return !error && std::filesystem::is_regular_file(out) &&
           std::filesystem::file_size(out) ==
               (mutant.form == Form::Sparse ? kFarPastTheLimit : mutant.text.size());
}

}  // namespace mutate
