/*
 * Turns lines of data into bound calls and runs them on demand. Reading settles each target, hook
 * or field, and argument value at once, so a wrong name or a wrong number of arguments fails with
 * its line, and running handles no text. A bound call has either a hook, with one boxed value for
 * each parameter, or a field path with a single value. Remap then turns a copied action towards
 * the entities of its own copy.
 */
#include "engine/data/action.h"

#include "engine/base/strings.h"
#include "engine/data/address.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// A "*" in the path can give several targets. The list is empty when the scope leaves the path
// open.
std::vector<Entity*> Targets(const Address& address, const Node& line, const Scope& scope) {
    std::vector<Entity*> targets;
    for (Object* object : scope.FindAll(address.objectPath, line)) {
        targets.push_back(address.Within(*object));
        if (!targets.back())
            line.Fail("'{}' has no {}{}", object->Path(), address.componentKey,
                      MadeBy(object->Key(), object->MadeBy(), line));
    }
    return targets;
}

// The object's own hook counts only when none of its components has one of that name; if two
// components have it, both are called, in their order.
std::vector<Entity*> OwnersOfHook(std::string_view name, const Node& line, const Scope& scope) {
    Object& object = *scope.Find(".", line);
    std::vector<Entity*> owners;
    for (const auto& component : object.Components()) {
        if (component->Described().FindHook(name)) owners.push_back(component.get());
    }
    if (owners.empty() && object.Described().FindHook(name)) owners.push_back(&object);
    if (owners.empty())
        line.Fail("no component of '{}' has a hook '{}'{}", object.Path(), name,
                  MadeBy(object.Key(), object.MadeBy(), line));
    return owners;
}

// The values between the brackets, or after the equals sign, are YAML of their own.
Node ParseValues(std::string_view text, const Node& line) {
    // The added brackets make a list even of a single value: "2" is parsed as "[2]", and nothing
    // at all as "[]", with no items.
    return Node::Parse(format("[{}]", text), line.Where() + ", in its values");
}

std::shared_ptr<void> Box(const ValueType& type, const Node& node, const Scope& scope) {
    std::shared_ptr<void> value = type.Make();
    type.Read(value.get(), node, scope);
    return value;
}

}  // namespace

// An assignment has a null hook, so it never counts.
bool Action::LeadsOn() const {
    return std::ranges::any_of(calls_, [](const Call& call) { return call.hook && call.hook->leadsOn; });
}

Action Action::FromData(const Node& node, const Scope& scope) {
    Action action;
    for (const Node& line : node.OneOrMany()) {
        // Whichever sign comes first decides, so an "=" inside the brackets of a call is left to
        // its arguments. In "Menu.active = true" the "=" is at 12 and the "(" nowhere, which is
        // the largest position. With neither sign the comparison is false and the line is a hook
        // call.
        const bool assigns = line.Text().find('=') < line.Text().find('(');
        assigns ? action.AddAssignment(line, scope) : action.AddHookCall(line, scope);
    }
    return action;
}

void Action::AddAssignment(const Node& line, const Scope& scope) {
    const auto [left, right] = Split(line.Text(), '=');
    const Address address = Address::Parse(Trim(left), line);
    const FieldPath field(*address.description, address.member, line);
    // ParseValues adds brackets of its own, so "[1, 2]" is parsed as "[[1, 2]]" and the first item
    // is the list itself.
    const Node value = Trim(right).starts_with('[') ? ParseValues(right, line).Items().front()
                                                    : line.WithText(std::string(Trim(right)));
    for (Entity* target : Targets(address, line, scope)) {
        calls_.push_back({AnyRef(target), nullptr, field, {Box(field.Type(), value, scope)}});
    }
}

void Action::AddHookCall(const Node& line, const Scope& scope) {
    const auto [callee, bracketed] = Split(line.Text(), '(');
    // A line without "(" has nothing in `bracketed` and is let through; "Play(" fails here, which
    // keeps the cut of the last character below to a ")".
    if (Contains(line.Text(), "(") && !bracketed.ends_with(')')) {
        line.Fail("')' is missing; inside [ ] or {{ }}, a call with several arguments needs quotes");
    }
    const Node arguments =
        bracketed.empty() ? Node() : ParseValues(bracketed.substr(0, bracketed.size() - 1), line);
    const bool bare = !Contains(callee, ".");
    // A bare name has no description to check against; OwnersOfHook returns only entities that
    // have the hook, so the lookup below finds it either way.
    const Address address = bare ? Address{.member = std::string(callee)} : Address::Parse(callee, line);
    if (!bare && !address.description->FindHook(address.member)) {
        line.Fail("{} has no hook '{}'", address.description->name, address.member);
    }

    for (Entity* target : bare ? OwnersOfHook(callee, line, scope) : Targets(address, line, scope)) {
        Call& call = calls_.emplace_back(Call{AnyRef(target), target->Described().FindHook(address.member)});
        const auto& parameters = call.hook->parameters;
        if (arguments.Items().size() != parameters.size()) {
            line.Fail("'{}' takes {} argument(s)", address.member, parameters.size());
        }
        // Each target gets boxes of its own, read by the types of its hook's parameters.
        for (size_t i = 0; i < parameters.size(); ++i)
            call.values.push_back(Box(*parameters[i], arguments.Items()[i], scope));
    }
}

void Action::operator()() const {
    for (const Call& call : calls_) {
        Entity* target = call.target.GetEntity();
        if (!target) continue;
        if (call.hook) {
            call.hook->call(target, call.values.data());
        } else {
            // The stored value is assigned, not moved, so the action can run again. A list item
            // that is not there is passed over, as the result of Write is not used.
            call.field->Write(target,
                              [&](void* value) { call.field->Type().Assign(value, call.values[0].get()); });
        }
    }
}

void Action::Remap(const Counterparts& counterparts) {
    for (Call& call : calls_) {
        RemapReference(call.target, counterparts);
        for (size_t i = 0; i < call.values.size(); ++i) {
            const ValueType& type = call.hook ? *call.hook->parameters[i] : call.field->Type();
            // Copies of an action share their boxes, so the value is duplicated before it is
            // remapped; otherwise the original's references would change too.
            std::shared_ptr<void> copy = type.Make();
            type.Assign(copy.get(), call.values[i].get());
            type.Remap(copy.get(), counterparts);
            call.values[i] = std::move(copy);
        }
    }
}

}  // namespace engine
