#pragma once

// What the engine knows of a type at run time: its fields and hooks. One description serves loading,
// copying, animating, calling hooks and checking data. Types fill theirs in through Schema.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/data/node.h"
#include "engine/maths/maths.h"
#include "engine/scene/ref.h"

namespace engine {

class Object;
class Variables;

// Where a piece of data is being read.
struct Scope {
    // Paths start from this object.
    Object* object = nullptr;
    // Already applied to the node in hand; for other files that it names. None means the palette.
    const Variables* variables = nullptr;
    // A prefab checked on its own: paths that start with "/" and required fields are left open.
    bool standalone = false;

    // The object at a path. Fails at `where` if there is none, unless the path is left open.
    Object* Find(std::string_view path, const Node& where) const;
    // The same, but a "*" in the path stands for all the children there.
    std::vector<Object*> FindAll(std::string_view path, const Node& where) const;
};

// For each original of a copy, what stands for it in the copy.
using Counterparts = std::unordered_map<const Entity*, Entity*>;

void RemapReference(AnyRef& reference, const Counterparts& counterparts);

// The operations on one C++ type of value, with the type erased.
class ValueType {
public:
    virtual std::shared_ptr<void> Make() const = 0;
    virtual void Read(void* value, const Node& node, const Scope& scope) const = 0;
    virtual void Assign(void* to, const void* from) const = 0;
    virtual void Remap(void* value, const Counterparts& counterparts) const = 0;
    // False for an empty reference, asset, text or list.
    virtual bool IsSet(const void* value) const = 0;
    // On one line, for people and scripts to read.
    virtual std::string Show(const void* value) const = 0;

    // Numbers, vectors and colours have 1 to 4 channels and can be blended; everything else has none.
    virtual int ChannelCount() const = 0;
    virtual Vec4 GetChannels(const void* value) const = 0;
    virtual void SetChannels(void* value, Vec4 channels) const = 0;

    virtual const Description* Record() const = 0;
    virtual const ValueType* ItemType() const = 0;
    // None when out of range.
    virtual void* Item(void* list, size_t index) const = 0;

protected:
    ~ValueType() = default;

    static std::shared_ptr<void> Own(void* value, void (*release)(void*));
    void RemapParts(void* value, const Counterparts& counterparts) const;
    bool AllItemsSet(const void* list) const;
    std::string ShowParts(const void* value) const;
};

struct Field {
    using Visit = FunctionRef<void(void* value)>;

    std::string name;
    const ValueType* type = nullptr;
    ptrdiff_t offset = 0;
    // Set for a value that is reached through a getter and a setter instead of at the offset.
    std::function<void(void* owner, Visit visit, bool write)> property;
    bool required = false;
    bool leadsOn = false;

    // Data that leaves this field empty is refused at load.
    Field& Required() {
        required = true;
        return *this;
    }
    // The object that it names must hold a way on to another scene (see LeadsOn in component.h), or the
    // data is refused at load.
    Field& LeadsOn() {
        leadsOn = true;
        return *this;
    }

    void Read(const void* owner, Visit visit) const;
    void Write(void* owner, Visit visit) const;
    void Copy(const void* from, void* to, const Counterparts& counterparts) const;
};

// A function that data can call: from a button, an animation event or any other Action.
struct Hook {
    std::string name;
    std::vector<const ValueType*> parameters;
    std::function<void(void* owner, const std::shared_ptr<void>* arguments)> call;
    bool leadsOn = false;

    // Calling it takes the player on to another scene.
    Hook& LeadsOn() {
        leadsOn = true;
        return *this;
    }
};

struct Description {
    struct Need {
        const std::type_info* type;
        bool (*isMet)(const Object&);
        bool implied = false;
    };

    std::string name;
    std::vector<Field> fields;
    std::vector<Hook> hooks;
    std::vector<Need> needs;
    // The field meant when data gives a plain value or a list instead of a map.
    std::string shorthand;
    bool goesFirst = false;
    // It takes the player on to another scene by itself.
    bool leadsOn = false;

    const Field* FindField(std::string_view fieldName) const;
    const Hook* FindHook(std::string_view hookName) const;
    // The data as a map of fields, with the shorthand spelt out.
    Node AsFields(const Node& node) const;
    // Sets the fields that the node gives.
    void Read(void* owner, const Node& node, const Scope& scope) const;
    // A required field must be given in `data`, and not left empty; a number has no empty value, so a default
    // cannot stand in for one that a file has lost.
    // `object` is where the object is named, if that is known.
    void CheckRequired(const void* owner, const Node& where, const Node& data,
                       const Node& object = Node()) const;
};

// Without its namespace.
std::string TypeName(const std::type_info& type);

// A type that data can ask for by name.
struct EntityType {
    std::string name;
    const std::type_info* type;
    const Description& (*describe)();
    Entity* (*make)();
    bool isComponent;

    // None if the type is not a Base.
    template <class Base>
    std::unique_ptr<Base> Make() const {
        std::unique_ptr<Entity> entity(make());
        return std::unique_ptr<Base>(dynamic_cast<Base*>(entity.get()) ? static_cast<Base*>(entity.release())
                                                                       : nullptr);
    }
};

namespace Types {

void Add(EntityType type);
const EntityType* Find(std::string_view name);
const EntityType& Of(const std::type_info& type);
// By name.
std::vector<const EntityType*> All();

}  // namespace Types
}  // namespace engine
