// Writes a damaged copy of one data file, the damage chosen by a seed, and says on one line what it did.
// Usage: calvorinth-mutate SEED IN OUT
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Random = std::mt19937_64;

struct Mutant {
    std::string text;
    std::string what;
};

constexpr size_t kLongName = 1 << 20;

constexpr const char* kHostileNumbers[] = {
    "inf",    "-inf",       ".inf",     "-.inf",  "nan",        ".nan",        "NaN",
    "1e308",  "-1e308",     "1e39",     "3.5e38", "2147483648", "-2147483649", "9223372036854775808",
    "1e-320", "0x7fffffff", "1e999999", "-0",
};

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

size_t Pick(Random& random, size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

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
    std::vector<std::pair<size_t, size_t>> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.emplace_back(it->position(1), it->length(1));
    return found;
}

Mutant Replace(std::string text, std::pair<size_t, size_t> span, const std::string& with,
               const std::string& kind) {
    const std::string what = kind + Where(text, span.first);
    text.replace(span.first, span.second, with);
    return {std::move(text), what};
}

Mutant FlipByte(Random& random, std::string text) {
    if (text.empty()) return {text, "empty file left empty"};
    const size_t at = Pick(random, text.size());
    text[at] = static_cast<char>(text[at] ^ (1 << Pick(random, 8)));
    return {text, "byte flipped" + Where(text, at)};
}

Mutant Truncate(Random& random, std::string text) {
    const size_t at = text.empty() ? 0 : Pick(random, text.size());
    const std::string what = "cut off" + Where(text, at);
    text.resize(at);
    return {std::move(text), what};
}

Mutant DeleteLines(Random& random, std::string text) {
    const auto starts = LineStarts(text);
    const size_t first = Pick(random, starts.size());
    const size_t count = 1 + Pick(random, 2);
    const size_t end = first + count < starts.size() ? starts[first + count] : text.size();
    const std::string what = std::to_string(count) + " lines deleted" + Where(text, starts[first]);
    text.erase(starts[first], end - starts[first]);
    return {std::move(text), what};
}

Mutant HostileNumber(Random& random, std::string text) {
    static const std::regex number(
        R"((?:^|[\s:\[,{="(])(-?[0-9]+(?:\.[0-9]+)?(?:e-?[0-9]+)?)(?=[\s,\]}"")]|$))", std::regex::multiline);
    const auto found = Matches(text, number);
    if (found.empty()) return FlipByte(random, std::move(text));
    const std::string with = kHostileNumbers[Pick(random, std::size(kHostileNumbers))];
    return Replace(std::move(text), found[Pick(random, found.size())], with, "number made " + with);
}

// A scalar becomes a list or a map, or a list or map becomes a scalar.
Mutant SwapType(Random& random, std::string text) {
    static const std::regex value(R"(^[ \t-]*[A-Za-z_][\w.]*: +([^\s#][^#\n]*?)\s*(?:#.*)?$)",
                                  std::regex::multiline);
    const auto found = Matches(text, value);
    if (found.empty()) return FlipByte(random, std::move(text));
    const auto span = found[Pick(random, found.size())];
    const std::string old = text.substr(span.first, span.second);
    const std::string forms[] = {
        "[" + old + "]", "{x: " + old + "}", "\"" + old + "\"", "7", "[]", "{}", "~"};
    const std::string with = forms[Pick(random, std::size(forms))];
    return Replace(std::move(text), span, with, "value made " + with.substr(0, 40));
}

// A name, key or tag made a megabyte long.
Mutant LongName(Random& random, std::string text) {
    static const std::regex name(R"((?:^[ \t-]*|<)([A-Za-z_][\w]*))", std::regex::multiline);
    const auto found = Matches(text, name);
    if (found.empty()) return FlipByte(random, std::move(text));
    const auto span = found[Pick(random, found.size())];
    return Replace(std::move(text), span, text.substr(span.first, span.second) + std::string(kLongName, 'n'),
                   "name made a megabyte long");
}

Mutant HostileXml(Random& random, std::string text) {
    const std::string with = kHostileXml[Pick(random, std::size(kHostileXml))];
    std::vector<size_t> places;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '>') places.push_back(i + 1);
    if (places.empty()) places.push_back(0);
    const size_t at = places[Pick(random, places.size())];
    return Replace(std::move(text), {at, 0}, with,
                   "XML given " + std::to_string(with.size()) + " hostile bytes");
}

Mutant Mutate(Random& random, std::string text, bool xml) {
    using Kind = std::function<Mutant(Random&, std::string)>;
    std::vector<Kind> kinds = {FlipByte, Truncate, DeleteLines, HostileNumber, LongName};
    if (xml) {
        kinds.push_back(HostileXml);
        kinds.push_back(HostileXml);
    } else {
        kinds.push_back(SwapType);
        kinds.push_back(SwapType);
    }
    return kinds[Pick(random, kinds.size())](random, std::move(text));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: calvorinth-mutate SEED IN OUT\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[2] << '\n';
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string name = argv[2];
    const bool xml = name.ends_with(".xml") || name.ends_with(".svg");
    Random random(std::stoull(argv[1]) * 0x9e3779b97f4a7c15ULL + std::hash<std::string>{}(name));
    const Mutant mutant = Mutate(random, text.str(), xml);
    std::ofstream out(argv[3], std::ios::binary);
    out << mutant.text;
    if (!out) {
        std::cerr << "cannot write " << argv[3] << '\n';
        return 2;
    }
    std::cout << mutant.what << '\n';
}
