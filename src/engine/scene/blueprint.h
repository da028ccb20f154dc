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
    // Where its parent names it, if it has a parent in data.
    Node place;
    Node source;
    // The descriptions that made it, its first base first. The objects built from it keep them, so that
    // a search that fails in one can name the files that should have held what was looked for.
    Makers makers;
    // While a description makes a child anew, what made the object it is added to: what the description sets
    // or removes in the child should have been made there.
    Makers within;
    Node variables;
    // The object's own fields: position, layer and so on.
    Node properties;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
    // Some part or child was removed, which may leave variables unread.
    bool trimmed = false;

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
    // Where to look for what a search in it failed to find.
    std::string MadeBy(const Node& where) const;
};

// Adds the children that a `layout` places: one rule, or a list of them.
void LayOut(const Node& layout, Blueprint& parent);

}  // namespace engine
