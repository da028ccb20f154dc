// The parts of ValueType::Show that are the same for every type.

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/data/values.h"
#include "engine/scene/component.h"

namespace engine {

// Walks past `value` names in the space-separated list, so with "First Second" the value 1 shows
// as "Second". A value without a name, be it negative or past the end such as 2, shows as its
// number.
std::string detail::ShowEnum(int value, std::string_view names) {
    for (int skipped = 0; skipped < value; ++skipped) names = Split(names, ' ').second;
    return value < 0 || names.empty() ? std::to_string(value) : std::string(Split(names, ' ').first);
}

// An object shows as its path, and a component as the path of the object it sits on. A null
// reference fails both casts and shows as "none".
std::string detail::ShowReference(const AnyRef& reference) {
    const Entity* entity = reference.GetEntity();
    if (const auto* object = dynamic_cast<const Object*>(entity)) return object->Path();
    if (const auto* component = dynamic_cast<const Component*>(entity)) return component->Self().Path();
    return entity ? entity->Described().name : "none";
}

std::string ValueType::ShowParts(const void* value) const {
    std::vector<std::string> parts;
    if (const ValueType* itemType = ItemType()) {
        // The number of parts gathered so far is the index of the next item, and a null item ends
        // the list.
        while (const void* item = Item(const_cast<void*>(value), parts.size()))
            parts.push_back(itemType->Show(item));
        return format("[{}]", fmt::join(parts, ", "));
    }
    if (const Description* record = Record()) {
        for (const Field& field : record->fields) {
            field.Read(value,
                       [&](void* part) { parts.push_back(field.name + ": " + field.type->Show(part)); });
        }
        return format("{{{}}}", fmt::join(parts, ", "));
    }
    // Adding zero turns -0 into 0.
    for (int i = 0; i < ChannelCount(); ++i) parts.push_back(format("{:g}", GetChannels(value)[i] + 0.0f));
    return parts.empty() ? "(a value with no text form)" : format("{}", fmt::join(parts, " "));
}

}  // namespace engine
