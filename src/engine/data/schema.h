#pragma once

#include <functional>
#include <tuple>

#include "engine/data/values.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {

// The parameters of a hook, after the object that it is called on.
template <class Function>
struct HookTraits : HookTraits<decltype(&Function::operator())>::AsLambda {};
template <class Result, class... Params>
struct HookTraits<Result (*)(Params...)> {
    using Values = std::tuple<std::decay_t<Params>...>;
    static constexpr bool kTakesOwner = false;
};
template <class Result, class Owner, class... Params>
struct HookTraits<Result (Owner::*)(Params...)> {
    using Values = std::tuple<std::decay_t<Params>...>;
    static constexpr bool kTakesOwner = true;
};
template <class Result, class Owner>
struct HookTraits<Result (Owner::*)() const> : HookTraits<Result (Owner::*)()> {
    using AsLambda = HookTraits<Result (*)()>;
};
template <class Result, class Owner, class First, class... Params>
struct HookTraits<Result (Owner::*)(First, Params...) const>
    : HookTraits<Result (Owner::*)(First, Params...)> {
    using AsLambda = HookTraits<Result (Owner::*)(Params...)>;
};

using HookCall = decltype(Hook::call);

Field& AddField(Description& description, const char* name, const ValueType& type, ptrdiff_t offset);
engine::Hook& AddHook(Description& description, const char* name,
                      std::initializer_list<const ValueType*> parameters, HookCall call);
engine::Hook& AddRelay(Description& description, const char* name, Event<>& event);
Description BlankDescription(const std::type_info& type, bool isComponent);

}  // namespace detail

// What a type's `static void Describe(Schema<T>& s)` writes to.
template <class T>
class Schema {
public:
    Schema(Description& description, const T& sample) : description_(description), sample_(sample) {}

    // A member that data sets, animation may drive and a copy inherits.
    template <class Value, class Owner>
    engine::Field& Field(const char* name, Value Owner::*member) {
        const auto offset =
            reinterpret_cast<const char*>(&(sample_.*member)) - reinterpret_cast<const char*>(&sample_);
        return detail::AddField(description_, name, ValueTypeOf<Value>(), offset);
    }

    // The same through a getter and a setter. The setter also runs while loading, before OnCreate.
    template <class Getter, class Setter>
    engine::Field& Property(const char* name, Getter get, Setter set) {
        using Value = std::decay_t<std::invoke_result_t<Getter, T&>>;
        engine::Field& field = detail::AddField(description_, name, ValueTypeOf<Value>(), 0);
        field.property = [get, set](void* owner, engine::Field::Visit visit, bool write) {
            Value value = std::invoke(get, *static_cast<T*>(owner));
            visit(&value);
            if (write) std::invoke(set, *static_cast<T*>(owner), std::move(value));
        };
        return field;
    }

    // Something data can call: a member function, a static function or a lambda that takes a T& first.
    // Its parameters may be of any type a field can have. A routine that it returns is started.
    template <class Function>
    engine::Hook& Hook(const char* name, Function function) {
        using Values = typename detail::HookTraits<Function>::Values;
        return AddHook<Values>(name, function, std::make_index_sequence<std::tuple_size_v<Values>>());
    }
    // A hook that only raises a static event.
    engine::Hook& Hook(const char* name, Event<>& event) {
        return detail::AddRelay(description_, name, event);
    }

    // Data is refused unless the same object has this component too; code then reaches it by Own<>().
    template <class Other>
    void Needs() {
        description_.needs.push_back(
            {&typeid(Other), [](const Object& o) { return o.Get<Other>() != nullptr; }});
    }

    // The same, but data that leaves the component out gets one with its defaults.
    template <class Other>
    void Implies() {
        Needs<Other>();
        description_.needs.back().implied = true;
    }

    // Takes over the description of the first base class.
    template <class Base>
    void Inherit() {
        Schema<Base> base(description_, sample_);
        Base::Describe(base);
    }

    // Lets data write `Type: value` for `Type: {field: value}`.
    void Shorthand(const char* field) { description_.shorthand = field; }
    // Created and enabled before the rest of a scene.
    void GoesFirst() { description_.goesFirst = true; }
    // Takes the player on to another scene by itself, with no hook called from data.
    void LeadsOn() { description_.leadsOn = true; }

private:
    template <class Values, class Function, size_t... I>
    engine::Hook& AddHook(const char* name, Function function, std::index_sequence<I...>) {
        const auto call = [name, function](void* owner,
                                           [[maybe_unused]] const std::shared_ptr<void>* arguments) {
            Invoke(name, function, *static_cast<T*>(owner),
                   *static_cast<const std::tuple_element_t<I, Values>*>(arguments[I].get())...);
        };
        return detail::AddHook(description_, name, {&ValueTypeOf<std::tuple_element_t<I, Values>>()...},
                               call);
    }

    template <class Function, class... Args>
    static void Invoke([[maybe_unused]] const char* name, const Function& function, T& owner,
                       const Args&... args) {
        if constexpr (!detail::HookTraits<Function>::kTakesOwner) {
            function(args...);
        } else if constexpr (std::is_same_v<std::invoke_result_t<Function, T&, const Args&...>, Routine>) {
            owner.Start(std::invoke(function, owner, args...), name);
        } else {
            std::invoke(function, owner, args...);
        }
    }

    Description& description_;
    const T& sample_;
};

template <class T>
const Description& DescriptionOf() {
    static const Description described = [] {
        Description description = detail::BlankDescription(typeid(T), std::is_base_of_v<Component, T>);
        if constexpr (detail::Record<T>) {
            const T sample{};
            Schema<T> schema(description, sample);
            T::Describe(schema);
        } else {
            static_assert(
                !requires { &T::Describe; }, "a derived type needs its own Describe, with s.Inherit<Base>()");
        }
        return description;
    }();
    return described;
}

// Makes types known to data under their own names: `const Registered<Lamp, LampSwitch> types;`
// Component (or Entity) must be each one's first base class.
template <class... Ts>
struct Registered {
    Registered() {
        (Types::Add({TypeName(typeid(Ts)), &typeid(Ts), &DescriptionOf<Ts>,
                     []() -> Entity* { return new Ts; }, std::is_base_of_v<Component, Ts>}),
         ...);
    }
};

}  // namespace engine
