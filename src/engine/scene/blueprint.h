#pragma once

#include <string>
#include <vector>

#include "engine/data/description.h"

namespace engine {

// An object as data describes it, with bases, overrides and layouts worked in but no value read yet.
struct Blueprint {
    struct Part {
        // The type's name, perhaps with "#label".
        Node key;
        const EntityType* type;
        Node fields;
    };

    // The name, with "#label" where siblings share it.
    std::string key;
    Node source;
    Node variables;
    // The object's own fields: position, layer and so on.
    Node properties;
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    // From a description, or from the name of the file that holds one.
    static Blueprint Read(const Node& description);
    // Read once and kept. "prefabs/" may be left off the name.
    static const Blueprint& OfFile(const Node& name);
    // The document that a description names, or else the description itself: where to point at the whole.
    static Node Document(const Node& description);

    // Lays a description over what is there already.
    void Apply(const Node& description);
    void SetProperty(const std::string& name, const Node& value);
    size_t CountObjects() const;

private:
    void ApplyEntry(const Node& key, const Node& value);
    void ApplyPart(const Node& key, const Node& fields);
    void ApplyChild(const Node& key, const Node& description);
    void ApplyOverride(const Node& key, const Node& value);
    std::vector<Blueprint*> Descendants(std::string_view path, const Node& where);
};

// Adds the children that a `layout` places: one rule, or a list of them.
void LayOut(const Node& layout, Blueprint& parent);

}  // namespace engine
