// A read-only XML document with lookups by element name and `id` attribute. Ids are compared as they
// stand, so no id can change what a lookup means.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace engine {

class XmlDocument {
public:
    struct Step {
        std::string_view element;
        std::optional<std::string_view> id = std::nullopt;
    };

    // A data file, such as "texts/English.xml"; none if it is missing. Malformed XML is a DataError.
    static std::optional<XmlDocument> Load(std::string_view name);
    static XmlDocument Parse(std::string_view xml, std::string_view fileName);

    // Far beyond any text that a box shows. Laying one out costs in proportion to its length, at every size
    // tried in every box, so a longer one is refused as it is found.
    static constexpr size_t kLongestText = 4096;

    // All the text inside the first element, in document order, that lies on this path:
    //     Find({{"Text"}, {"group", "Menu"}, {"string", "Play"}})
    // A text longer than kLongestText bytes is a DataError.
    std::optional<std::string> Find(std::initializer_list<Step> path) const;
    // The same for every element on the path.
    std::vector<std::string> FindAll(std::initializer_list<Step> path) const;

private:
    struct Parsed;
    std::shared_ptr<const Parsed> parsed_;
};

}  // namespace engine
