#include "engine/text/xml_document.h"

#include <pugixml.hpp>
#include <span>

#include "engine/base/shared.h"
#include "engine/data/files.h"

namespace engine {
namespace {

// Without recursion, since a document may nest deeper than the stack allows.
void AppendInnerText(pugi::xml_node node, std::string& text) {
    node.find_node([&](pugi::xml_node inner) {
        text += inner.value();
        return false;
    });
}

void Collect(pugi::xml_node node, std::span<const XmlDocument::Step> path, std::vector<std::string>& texts) {
    if (path.empty()) return AppendInnerText(node, texts.emplace_back());
    const auto& [element, id] = path.front();
    for (const pugi::xml_node child : node.children()) {
        if (child.name() == element && (!id || child.attribute("id").value() == *id)) {
            Collect(child, path.subspan(1), texts);
        }
    }
}

}  // namespace

std::optional<XmlDocument> XmlDocument::Load(std::string_view name) {
    const auto xml = Shared<DataFiles>().ReadText(name);
    if (!xml) return std::nullopt;
    return Parse(*xml, name);
}

XmlDocument XmlDocument::Parse(std::string_view xml, std::string_view fileName) {
    auto parsed = std::make_shared<pugi::xml_document>();
    const auto result =
        parsed->load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(xml.substr(0, static_cast<size_t>(result.offset)), '\n');
        throw DataError(format("{}:{}: expected well-formed XML ({})", fileName, line, result.description()));
    }
    XmlDocument document;
    document.document_ = std::move(parsed);
    return document;
}

std::optional<std::string> XmlDocument::Find(std::initializer_list<Step> path) const {
    std::vector<std::string> texts = FindAll(path);
    if (texts.empty()) return std::nullopt;
    return std::move(texts.front());
}

std::vector<std::string> XmlDocument::FindAll(std::initializer_list<Step> path) const {
    std::vector<std::string> texts;
    if (document_) Collect(*document_, path, texts);
    return texts;
}

}  // namespace engine
