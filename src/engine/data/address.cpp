/*
 * Splits an address into an object path, a component key and a member, and finds the component on
 * a given object. The text alone does not tell a component's type from an object's name, so Parse
 * asks the type registry and the descriptions.
 */
#include "engine/data/address.h"

#include "engine/base/strings.h"
#include "engine/data/schema.h"

namespace engine {
namespace {

// Only the first part is looked up: "color.a" asks for "color".
bool HasMember(const Description& description, std::string_view path) {
    const std::string_view name = Split(path, '.').first;
    return description.FindField(name) || description.FindHook(name);
}

}  // namespace

Address Address::Parse(std::string_view text, const Node& where) {
    // Without a "/", rfind gives npos and adding 1 wraps to 0, so the folder is empty.
    const size_t lastStep = text.rfind('/') + 1;
    const std::string folder(text.substr(0, lastStep));
    const std::string_view last = text.substr(lastStep);
    const auto [head, member] = Split(last, '.');

    const Description& ofObject = DescriptionOf<Object>();
    const EntityType* type = Types::Find(Split(head, '#').first);
    const Description* ofComponent = type && type->isComponent ? &type->describe() : nullptr;
    // A component's type wins unless only Object has the member; then the word is taken as an
    // object's name.
    if (ofComponent && (HasMember(*ofComponent, member) || !HasMember(ofObject, member))) {
        return {folder, std::string(head), std::string(member), ofComponent};
    }
    if (HasMember(ofObject, member)) return {folder + std::string(head), {}, std::string(member), &ofObject};
    // In "scale.x" the head is itself a member, so the whole last step is kept as the member.
    if (HasMember(ofObject, head)) return {folder, {}, std::string(last), &ofObject};
    where.Fail("in '{}', '{}' is no component and '{}' is no member of an object", text, head, member);
}

Entity* Address::Within(Object& object) const {
    if (componentKey.empty()) return &object;
    for (const auto& component : object.Components()) {
        // The first match wins when several components answer to the key.
        if (Matches(*component, componentKey)) return component.get();
    }
    return nullptr;
}

bool Matches(const Component& component, std::string_view key) {
    const auto [type, label] = Split(key, '#');
    return (label.empty() || component.Label() == label) &&
           (type.empty() || component.Described().name == type);
}

}  // namespace engine
