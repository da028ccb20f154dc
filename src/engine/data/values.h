/*
 * Turns data nodes into typed values, and gives each type a ValueType through which code that
 * holds only a void pointer can make, read, copy, remap and show it. Read<T> starts from a default
 * value and calls ReadValue, which is either an overload for a basic kind or the template that
 * picks a branch by the traits of T and recurses into items. Records go through DescriptionOf<T>,
 * while TypedValue<T> leads from the untyped side back to the same ReadValue.
 */
#pragma once

// How each kind of value is read from data. Besides the kinds here, a field may be of any type with
//
//     static void Describe(Schema<T>&)                  a nested record
//     static T FromData(const Node& [, const Scope&])   its own syntax; add `void Remap(const Counterparts&)`
//                                                       if it holds references
//
// and an enum may be given by name once `constexpr auto NamesOf(E) { return "First Second"; }` stands
// beside it (as a friend, inside a class).

#include <array>
#include <cstring>
#include <optional>
#include <type_traits>

#include "engine/data/description.h"
#include "engine/maths/color.h"

namespace engine {

template <class T>
class Schema;
template <class T>
const Description& DescriptionOf();

// In data: [x, y, z], or one number for a turn about z.
struct EulerData {
    Vec3 angles = kZero;
};

// Overload resolution prefers these to the template ReadValue below when the type matches exactly,
// so their types do not reach its branches.
void ReadValue(bool& value, const Node& node, const Scope&);
void ReadValue(int& value, const Node& node, const Scope&);
void ReadValue(int64_t& value, const Node& node, const Scope&);
void ReadValue(float& value, const Node& node, const Scope&);
void ReadValue(std::string& value, const Node& node, const Scope&);
void ReadValue(Node& value, const Node& node, const Scope&);
// One number stands for all channels; a Vec3 given as [x, y] keeps its z.
void ReadValue(Vec2& value, const Node& node, const Scope&);
void ReadValue(Vec3& value, const Node& node, const Scope&);
void ReadValue(Vec4& value, const Node& node, const Scope&);
void ReadValue(EulerData& value, const Node& node, const Scope&);
void ReadValue(Quat& value, const Node& node, const Scope&);
// "#rrggbb", "#rrggbbaa", white, black or clear, each with an optional opacity after a space; or [r, g, b,
// a].
void ReadValue(Color& value, const Node& node, const Scope&);

namespace detail {

template <class T>
concept Record = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
struct ListTraits : std::false_type {};
template <class T>
struct ListTraits<std::vector<T>> : std::true_type {};
template <class T, size_t N>
struct ListTraits<std::array<T, N>> : std::true_type {};
template <class T>
concept List = ListTraits<T>::value;

// Where T has no value_type the concept is simply false, not an error, so it can be tried on any
// type.
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
concept Reference = std::is_base_of_v<AnyRef, T>;

int ReadEnum(const Node& node, std::string_view names);
// The wanted type comes as a type_info, for the message, and as a test, so that one compiled
// function serves each Ref<T>.
Entity* ReadReference(const Node& node, const Scope& scope, const std::type_info& type,
                      bool (*isOfType)(Entity&));
std::string ShowEnum(int value, std::string_view names);
std::string ShowReference(const AnyRef& reference);
// A list's items, with each path that ends in "*" spelt out.
std::vector<Node> ExpandPaths(const Node& node, const Scope& scope);

template <class T>
void ReadRef(Ref<T>& ref, const Node& node, const Scope& scope) {
    const auto isOfType = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
    // The cast needs no check of its own, as ReadReference returns null or an entity that passed
    // isOfType.
    ref = static_cast<T*>(ReadReference(node, scope, typeid(T), isOfType));
}

}  // namespace detail

// The first branch that fits wins, so their order matters. A type with both forms of FromData gets
// the one that takes the scope, and an enum with NamesOf is read by name alone; the plain number
// is for enums without names.
template <class T>
void ReadValue(T& value, const Node& node, const Scope& scope) {
    if constexpr (detail::Reference<T>) {
        detail::ReadRef(value, node, scope);
    } else if constexpr (requires { T::FromData(node, scope); }) {
        value = T::FromData(node, scope);
    } else if constexpr (requires { T::FromData(node); }) {
        value = T::FromData(node);
    } else if constexpr (requires { NamesOf(value); }) {
        value = static_cast<T>(detail::ReadEnum(node, NamesOf(value)));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(node.Int());
    } else if constexpr (detail::Optional<T>) {
        // Cleared first, so that an empty node leaves no value. Otherwise the content is read into
        // a fresh one, and nothing of the old remains.
        value.reset();
        if (!node.IsEmpty()) ReadValue(value.emplace(), node, scope);
    } else if constexpr (detail::List<T>) {
        using Item = typename T::value_type;
        // The items of a std::vector<bool> are proxies, which cannot bind to the `T&` that
        // ReadValue takes.
        static_assert(!std::is_same_v<T, std::vector<bool>>, "use a std::array of bool");
        const std::vector<Node> expanded =
            detail::Reference<Item> ? detail::ExpandPaths(node, scope) : std::vector<Node>();
        const std::span<const Node> items = detail::Reference<Item> ? expanded : node.OneOrMany();
        value = {};
        // A vector takes the size of the data. A std::array has no resize and keeps its own size,
        // so the next check matters for it: two items for a std::array<bool, 3> are refused.
        if constexpr (requires { value.resize(0); }) value.resize(items.size());
        if (items.size() != value.size()) node.Fail("expected {} items, not {}", value.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) ReadValue(value[i], items[i], scope);
    } else {
        static_assert(detail::Record<T>, "data cannot hold this type: see the top of this file");
        DescriptionOf<T>().Read(&value, node, scope);
        // This looks at the filled value, so it must follow the read. A standalone scope goes
        // without it.
        if (!scope.standalone) DescriptionOf<T>().CheckRequired(&value, node, node);
    }
}

template <class T>
T Read(const Node& node, const Scope& scope = {}) {
    T value{};
    ReadValue(value, node, scope);
    return value;
}

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

// How many numbers of a Vec4 the value occupies. Types without an entry, Quat among them, have 0,
// so GetChannels gives zeros and SetChannels changes nothing.
template <class T>
inline constexpr int kChannels = std::is_same_v<T, float> || std::is_same_v<T, int> ? 1 : 0;
template <int N>
inline constexpr int kChannels<Vec<N>> = N;
template <>
inline constexpr int kChannels<EulerData> = 3;
template <>
inline constexpr int kChannels<Color> = 4;

// Holds no state. Each void pointer passed in must point to a live T, since the casts cannot check
// it.
template <class T>
class TypedValue final : public ValueType {
    static T& Cast(void* value) { return *static_cast<T*>(value); }
    static const T& Cast(const void* value) { return *static_cast<const T*>(value); }

    std::shared_ptr<void> Make() const override {
        // The deleter remembers T, so whoever holds the shared_ptr<void> destroys the value
        // correctly without knowing its type.
        return Own(new T{}, [](void* value) { delete static_cast<T*>(value); });
    }
    void Read(void* value, const Node& node, const Scope& scope) const override {
        ReadValue(Cast(value), node, scope);
    }
    void Assign(void* to, const void* from) const override { Cast(to) = Cast(from); }

    // A type's own Remap takes the place of the walk through its fields. An optional is neither a
    // record nor a list, so RemapParts would pass over its content; it is unwrapped here instead.
    void Remap(void* value, const Counterparts& counterparts) const override {
        if constexpr (Reference<T>) {
            RemapReference(Cast(value), counterparts);
        } else if constexpr (requires { Cast(value).Remap(counterparts); }) {
            Cast(value).Remap(counterparts);
        } else if constexpr (Optional<T>) {
            if (Cast(value)) ValueTypeOf<typename T::value_type>().Remap(&*Cast(value), counterparts);
        } else {
            RemapParts(value, counterparts);
        }
    }

    // Numbers count as set even at 0, as they have no empty state. A list needs at least one item
    // and each of them set, so {"a", ""} is not set. An optional needs only to hold something,
    // even an empty string.
    bool IsSet(const void* value) const override {
        if constexpr (List<T>) {
            return !Cast(value).empty() && AllItemsSet(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return !Cast(value).empty();
        } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) {
            return static_cast<bool>(Cast(value));
        } else {
            return true;
        }
    }

    // Bool is tested before the integral branch, which would show it as 1 or 0, and enums with
    // names before those without.
    std::string Show(const void* value) const override {
        const T& shown = Cast(value);
        if constexpr (std::is_same_v<T, std::string>) {
            return shown;
        } else if constexpr (std::is_same_v<T, bool>) {
            return shown ? "true" : "false";
        } else if constexpr (requires { NamesOf(shown); }) {
            return ShowEnum(static_cast<int>(shown), NamesOf(shown));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return std::to_string(static_cast<int64_t>(shown));
        } else if constexpr (Reference<T>) {
            return ShowReference(shown);
        } else if constexpr (Optional<T>) {
            return shown ? ValueTypeOf<typename T::value_type>().Show(&*shown) : "none";
        } else if constexpr (requires { shown.Name(); }) {
            return std::string(shown.Name());
        } else {
            return ShowParts(value);
        }
    }

    int ChannelCount() const override { return kChannels<T>; }
    // Types other than int have their bytes copied, so they must consist of just their floats in
    // channel order. A Vec2 fills x and y and leaves z and w at 0. An int is converted, which is
    // exact for sizes up to 16,777,216.
    Vec4 GetChannels(const void* value) const override {
        Vec4 channels(0);
        if constexpr (std::is_same_v<T, int>) {
            channels.x = static_cast<float>(Cast(value));
        } else if constexpr (kChannels<T> > 0) {
            std::memcpy(static_cast<void*>(&channels), value, sizeof(T));
        }
        return channels;
    }
    void SetChannels(void* value, Vec4 channels) const override {
        if constexpr (std::is_same_v<T, int>) {
            // Rounded, since a cast alone would cut 2.99 to 2.
            Cast(value) = static_cast<int>(std::lround(channels.x));
        } else if constexpr (kChannels<T> > 0) {
            std::memcpy(value, &channels, sizeof(T));
        }
    }

    const Description* Record() const override {
        // Qualified, because inside this class plain `Record` names the method.
        if constexpr (detail::Record<T>) return &DescriptionOf<T>();
        return nullptr;
    }
    const ValueType* ItemType() const override {
        if constexpr (List<T>) return &ValueTypeOf<typename T::value_type>();
        return nullptr;
    }
    // Null past the end is what stops the loops in ShowParts, RemapParts and AllItemsSet. A
    // pointer into a vector holds only until the vector is resized.
    void* Item(void* list, size_t index) const override {
        if constexpr (List<T>) {
            if (index < Cast(list).size()) return &Cast(list)[index];
        }
        return nullptr;
    }
};

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    // One constant object for each type, built at compile time, so a reference to it stays valid
    // for the whole run and can be taken during static initialisation.
    static constexpr detail::TypedValue<T> type;
    return type;
}

// Compiled once, not in every file that describes a field.
extern template const ValueType& ValueTypeOf<bool>();
extern template const ValueType& ValueTypeOf<int>();
extern template const ValueType& ValueTypeOf<float>();
extern template const ValueType& ValueTypeOf<std::string>();
extern template const ValueType& ValueTypeOf<Vec2>();
extern template const ValueType& ValueTypeOf<Vec3>();
extern template const ValueType& ValueTypeOf<Color>();
extern template const ValueType& ValueTypeOf<Ref<Object>>();
extern template const ValueType& ValueTypeOf<std::vector<Ref<Object>>>();

}  // namespace engine
