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

    // All the text inside the first element, in document order, that lies on this path:
    //     Find({{"Text"}, {"group", "Menu"}, {"string", "Play"}})
    std::optional<std::string> Find(std::initializer_list<Step> path) const;
    // The same for every element on the path.
    std::vector<std::string> FindAll(std::initializer_list<Step> path) const;

private:
    std::shared_ptr<const pugi::xml_document> document_;
};

}  // namespace engine
