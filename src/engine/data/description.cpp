/*
 * Keeps the registry of types and carries out what their descriptions promise: finding members,
 * reading data into them, copying them and checking the required ones. Data enters through
 * Description::Read, which leaves each key to a FieldPath, and that comes back to Field::Write for
 * the memory or property behind it. Scope finds the objects that the data names. A type must be
 * added before Find or Of can give it.
 */
#include "engine/data/description.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/base/strings.h"
#include "engine/data/field_path.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// `byType` points at the entries of `byName`, which a map never moves as others are added. Its
// keys are compared as pointers, not as text.
struct Registry {
    std::map<std::string, EntityType, std::less<>> byName;
    std::unordered_map<const char*, const EntityType*> byType;
};

// Made on first use, so a static in another source file can register its type whatever the order
// of initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The result points into the vector and lasts only until that is changed.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

// A file cut short may be the one that names the object, not the one that begins the component.
std::string NamedAt(const Node& where, const Node& object) {
    const auto file = [](const Node& node) {
        const std::string at = node.Where();
        return at.substr(0, at.rfind(':'));
    };
    return object && file(object) != file(where) ? format(", for '{}' at {}", object.Text(), object.Where())
                                                 : "";
}

}  // namespace

// Null comes back only for a path from "/" in a standalone scope, so callers must be ready for it.
Object* Scope::Find(std::string_view path, const Node& where) const {
    if (!object) where.Fail("'{}' names an object, but there is no scene here to look in", path);
    Object* found = object->Resolve(path);
    if (!found && !(standalone && path.starts_with('/'))) {
        const Object& reached = object->Reached(path);
        where.Fail("there is no object '{}' as seen from '{}'{}", path, object->Path(),
                   MadeBy(reached.Key(), reached.MadeBy(), where));
    }
    return found;
}

std::vector<Object*> Scope::FindAll(std::string_view path, const Node& where) const {
    const auto [before, after] = Split(path, '*');
    Object* found = Find(before, where);
    if (!found) return {};
    // The part before the "*" is the whole path only when there is no "*".
    if (before.size() == path.size()) return {found};
    const std::string below = format(".{}", after);
    std::vector<Object*> all;
    for (Object* child : found->Children()) {
        std::ranges::copy(Scope{child}.FindAll(below, where), std::back_inserter(all));
    }
    return all;
}

// The owner loses its const only to share one kind of visitor with Write; a visit made here must
// not change the value.
void Field::Read(const void* owner, Visit visit) const {
    if (property) return property(const_cast<void*>(owner), visit, false);
    visit(static_cast<char*>(const_cast<void*>(owner)) + offset);
}

void Field::Write(void* owner, Visit visit) const {
    if (property) return property(owner, visit, true);
    visit(static_cast<char*>(owner) + offset);
}

// The references are remapped inside the visit of the write, so a property is handed the finished
// value and never one that still points into the original.
void Field::Copy(const void* from, void* to, const Counterparts& counterparts) const {
    Read(from, [&](void* original) {
        Write(to, [&](void* copy) {
            type->Assign(copy, original);
            type->Remap(copy, counterparts);
        });
    });
}

const Field* Description::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const Hook* Description::FindHook(std::string_view hookName) const { return FindNamed(hooks, hookName); }

// With the shorthand "text", a plain "Hello" becomes {text: Hello}. An empty node stays empty and
// sets nothing.
Node Description::AsFields(const Node& node) const {
    if (node.IsMap() || node.IsEmpty()) return node;
    if (shorthand.empty()) node.Expected(format("a map of {}'s fields", name));
    return node.WithEntries({{node.WithText(shorthand), node}});
}

void Description::Read(void* owner, const Node& node, const Scope& scope) const {
    const Node given = AsFields(node);
    // A key may be a path, as "color.a", which sets one part and leaves the others as they were.
    for (const auto& [key, value] : given.Entries())
        FieldPath(*this, key.Text(), key).Load(owner, value, scope);
}

void Description::CheckRequired(const void* owner, const Node& where, const Node& data,
                                const Node& object) const {
    const Node given = AsFields(data);
    const auto entries = given.Entries();
    for (const Field& field : fields) {
        if (!field.required) continue;
        // One part is enough to count as written: "color.a" gives "color".
        const bool written = std::ranges::any_of(entries, [&](const Node::Entry& entry) {
            return Split(entry.key.Text(), '.').first == field.name;
        });
        field.Read(owner, [&](void* value) {
            // Both tests are needed: a number left out still looks set by its default, and a
            // reference can be written yet empty.
            if (!written || !field.type->IsSet(value))
                where.Fail("{} needs '{}'{}", name, field.name, NamedAt(where, object));
        });
    }
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free and not delete.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // "engine::Text" gives "Text"; without a colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

void Types::Add(EntityType type) {
    const auto [place, isNew] = TheRegistry().byName.emplace(type.name, type);
    if (!isNew) Fatal(format("two types are registered as {}", type.name));
    // Taken from the map's own entry, since the parameter is gone after the call.
    TheRegistry().byType[type.type->name()] = &place->second;
}

const EntityType* Types::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

// Unlike Find, which answers null for a name it does not know, this ends the program: the type
// comes from code, not from data.
const EntityType& Types::Of(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type.name());
    if (found == TheRegistry().byType.end()) Fatal(format("{} is not registered", TypeName(type)));
    return *found->second;
}

std::vector<const EntityType*> Types::All() {
    std::vector<const EntityType*> all;
    for (const auto& [name, type] : TheRegistry().byName) all.push_back(&type);
    return all;
}

}  // namespace engine
