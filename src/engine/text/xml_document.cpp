/*
 * Checks XML text strictly, parses it with pugixml and looks texts up by path. Parse runs the
 * scanner over the raw bytes before the parser sees them, then keeps the tree with the file name
 * and source, which lookups need to name a line in an error. Find and FindAll walk that tree and
 * copy the texts out. The tree is not changed after Parse, so copies of a document share it.
 */
#include "engine/text/xml_document.h"

#include <charconv>
#include <pugixml.hpp>
#include <span>

#include "engine/base/shared.h"
#include "engine/data/files.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

long LineAt(std::string_view xml, ptrdiff_t offset) {
    return 1 + std::ranges::count(xml.substr(0, static_cast<size_t>(std::max<ptrdiff_t>(offset, 0))), '\n');
}

}  // namespace

struct XmlDocument::Parsed {
    pugi::xml_document document;
    std::string fileName;
    std::string xml;  // for the line of a text that is refused

    // Without recursion, since a document may nest deeper than the stack allows.
    void AppendInnerText(pugi::xml_node node, std::string& text) const {
        // An element's own value is empty, so only the character data below it adds up. Returning
        // true ends the walk, so nothing more is copied once the limit is passed; a text of
        // exactly kLongestText bytes is accepted.
        node.find_node([&](pugi::xml_node inner) {
            text += inner.value();
            return text.size() > kLongestText;
        });
        if (text.size() > kLongestText) {
            throw DataError(format("{}:{}: a text longer than {} bytes", fileName,
                                   LineAt(xml, node.offset_debug()), kLongestText));
        }
    }

    // Each call uses up one step, so the recursion is as deep as the path, however deep the
    // document. Matches are added in document order.
    void Collect(pugi::xml_node node, std::span<const Step> path, std::vector<std::string>& texts) const {
        if (path.empty()) return AppendInnerText(node, texts.emplace_back());
        const auto& [element, id] = path.front();
        for (const pugi::xml_node child : node.children()) {
            if (child.name() == element && (!id || child.attribute("id").value() == *id)) {
                Collect(child, path.subspan(1), texts);
            }
        }
    }
};

namespace {

bool IsXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code < 0xD800) ||
           (code >= 0xE000 && code < 0xFFFE) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Takes what stands between '&' and ';': "amp", "#65" and "#x41" give '&', 'A' and 'A'.
std::optional<char32_t> ReferencedCode(std::string_view name) {
    constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& [named, code] : kNamed) {
        if (name == named) return code;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool hex = name.starts_with("#x");
    name.remove_prefix(hex ? 2 : 1);
    uint32_t code = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code, hex ? 16 : 10);
    // The number must fill the whole name and fit in 32 bits, so "#", "#12z" and "#-5" give
    // nothing.
    if (name.empty() || error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return code;
}

// The parser lets through what would spoil a text: a reference to NUL cuts it short, one to a surrogate
// makes bytes that are no UTF-8, and an entity that it does not know, or that a document type declares,
// stays as it was written. Raw bytes must be UTF-8 too. Comments never reach a text.
class SpoiltTextFinder {
public:
    explicit SpoiltTextFinder(std::string_view fileName) : fileName_(fileName) {}

    void Scan(std::string_view xml) {
        for (std::string_view rest = xml; !rest.empty();) {
            // Comments and CDATA must be tested before "<!", with which both begin. Each branch
            // takes at least one byte or throws, so the loop ends.
            if (rest.starts_with("<!--")) {
                Skip(rest, "-->", /*raw=*/false);
            } else if (rest.starts_with("<![CDATA[")) {
                rest.remove_prefix(std::string_view("<![CDATA[").size());
                Skip(rest, "]]>", /*raw=*/true);
            } else if (rest.starts_with("<!")) {
                Refuse("a document type cannot be declared here; write each text out");
            } else if (rest.starts_with('&')) {
                TakeReference(rest);
            } else {
                TakeCharacter(rest);
            }
        }
    }

private:
    [[noreturn]] void Refuse(std::string_view what) const {
        throw DataError(format("{}:{}: {}", fileName_, line_, what));
    }

    void Skip(std::string_view& rest, std::string_view end, bool raw) {
        // Without an end mark, find gives npos and all the rest is skipped; the min then keeps
        // remove_prefix within it.
        std::string_view skipped = rest.substr(0, rest.find(end));
        rest.remove_prefix(std::min(rest.size(), skipped.size() + end.size()));
        while (!skipped.empty()) {
            if (raw) {
                TakeCharacter(skipped);
            } else {
                line_ += skipped.front() == '\n';
                skipped.remove_prefix(1);
            }
        }
    }

    void TakeReference(std::string_view& rest) {
        constexpr size_t kLongestReference = 12;
        // The window counts both '&' and ';'. The longest code without leading zeros,
        // "&#x10FFFF;", takes 10 bytes.
        const size_t end = rest.substr(0, kLongestReference).find(';');
        if (end == std::string_view::npos) Refuse("a lone '&'; write &amp;");
        const auto code = ReferencedCode(rest.substr(1, end - 1));
        if (!code || !IsXmlCharacter(*code))
            Refuse(format("'{}' stands for no character", rest.substr(0, end + 1)));
        rest.remove_prefix(end + 1);
    }

    void TakeCharacter(std::string_view& rest) {
        const std::string_view before = rest;
        const char32_t code = TakeCodePoint(rest);
        // Encoding the code again must give back the very bytes taken. The overlong pair C0 AF
        // decodes to '/', which encodes as the single byte 2F, so it is refused; a malformed byte
        // differs from the encoding of U+FFFD, while a genuine U+FFFD passes.
        if (!IsXmlCharacter(code) || ToUtf8(code) != before.substr(0, before.size() - rest.size()))
            Refuse("expected UTF-8 text without control characters");
        line_ += code == '\n';
    }

    std::string_view fileName_;
    int line_ = 1;
};

}  // namespace

std::optional<XmlDocument> XmlDocument::Load(std::string_view name) {
    const auto xml = Shared<DataFiles>().ReadText(name);
    if (!xml) return std::nullopt;
    return Parse(*xml, name);
}

XmlDocument XmlDocument::Parse(std::string_view xml, std::string_view fileName) {
    SpoiltTextFinder(fileName).Scan(xml);
    auto parsed = std::make_shared<Parsed>();
    // Keeping blank text nodes preserves the space between two elements, as in "<b>a</b>
    // <b>c</b>", which reads "a c".
    const auto result =
        parsed->document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw DataError(format("{}:{}: expected well-formed XML ({})", fileName, LineAt(xml, result.offset),
                               result.description()));
    }
    parsed->fileName = fileName;
    parsed->xml = xml;
    XmlDocument document;
    document.parsed_ = std::move(parsed);
    return document;
}

std::optional<std::string> XmlDocument::Find(std::initializer_list<Step> path) const {
    // All matches are gathered before the first is taken, so an overlong text in a later one
    // throws here too.
    std::vector<std::string> texts = FindAll(path);
    if (texts.empty()) return std::nullopt;
    return std::move(texts.front());
}

std::vector<std::string> XmlDocument::FindAll(std::initializer_list<Step> path) const {
    std::vector<std::string> texts;
    // A default-constructed document has no tree and finds nothing.
    if (parsed_) parsed_->Collect(parsed_->document, path, texts);
    return texts;
}

}  // namespace engine
