/*
 * Fills a Description with fields and hooks on behalf of the Schema template. A name used twice
 * among the fields, or twice among the hooks, ends in Fatal.
 */
#include "engine/data/schema.h"

namespace engine::detail {

Field& AddField(Description& description, const char* name, const ValueType& type, ptrdiff_t offset) {
    if (description.FindField(name)) Fatal(format("{} describes '{}' twice", description.name, name));
    return description.fields.emplace_back(Field{.name = name, .type = &type, .offset = offset});
}

Hook& AddHook(Description& description, const char* name, std::initializer_list<const ValueType*> parameters,
              HookCall call) {
    if (description.FindHook(name)) Fatal(format("{} has two hooks named '{}'", description.name, name));
    return description.hooks.emplace_back(name, parameters, std::move(call));
}

// The hook keeps a reference to the event, so the event has to live as long as the description
// does.
Hook& AddRelay(Description& description, const char* name, Event<>& event) {
    return AddHook(description, name, {}, [&event](void*, const std::shared_ptr<void>*) { event.Raise(); });
}

Description BlankDescription(const std::type_info& type, bool isComponent) {
    Description description{.name = TypeName(type)};
    if (isComponent) {
        const Component sample;
        // This comes before the type's own Describe, so a component that describes an `enabled` of
        // its own ends in Fatal.
        Schema<Component>(description, sample)
            .Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    }
    return description;
}

}  // namespace engine::detail
