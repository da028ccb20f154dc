#pragma once

#include <string>

#include "engine/data/description.h"

namespace engine {

class Component;

// Names a field or hook somewhere in a scene:
//
//     Panel/Title/Text.color.a    a member of a component of the object Panel/Title
//     Panel/Title.scale           a member of that object itself
//     Text.color, scale.x         the same on the object that holds the data
struct Address {
    std::string objectPath;
    // A type's name, perhaps with "#label"; empty for a member of the object.
    std::string componentKey;
    std::string member;
    // Of the component's type, or of Object.
    const Description* description = nullptr;

    static Address Parse(std::string_view text, const Node& where);
    // The addressed component of the object at `objectPath`, or that object. None if it lacks one.
    Entity* Within(Object& object) const;
};

// Whether the component answers to "Type", "Type#label" or "#label".
bool Matches(const Component& component, std::string_view key);

}  // namespace engine
