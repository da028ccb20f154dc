/*
 * Builds objects from a blueprint in two stages. Fill walks the tree, makes the sleeping objects,
 * reads their own fields and queues each component in pending_; Finish then goes over that queue
 * to read component fields, link and check. Attempt gathers mistakes in errors_, and Finish throws
 * them together. The queue points into the blueprint and the variables, so both must stay in place
 * until Finish returns.
 */
#include "engine/scene/builder.h"

#include "engine/base/strings.h"
#include "engine/data/field_path.h"
#include "engine/data/schema.h"

namespace engine {

std::unique_ptr<Object> Builder::BuildScene(const Blueprint& blueprint) {
    if (!blueprint.parts.empty()) blueprint.parts.front().key.Fail("a scene's components go on its children");
    auto scene = std::make_unique<Object>();
    Builder builder;
    builder.Fill(blueprint, *scene, Variables::Palette());
    builder.Finish();
    return scene;
}

std::unique_ptr<Object> Builder::BuildStandalone(const Blueprint& blueprint) {
    auto scene = std::make_unique<Object>();
    Builder builder;
    // Set before AddChild, since Fill already hands it to the scope that reads the object's
    // fields.
    builder.standalone_ = true;
    builder.AddChild(blueprint, *scene, Variables::Palette());
    builder.Finish();
    return scene;
}

Object& Builder::Spawn(const Blueprint& blueprint, Object& parent, const Variables& variables,
                       FunctionRef<void(Object&)> place) {
    Builder builder;
    Object& object = builder.AddChild(blueprint, parent, variables);
    builder.Finish();
    // After the fields are read, so that they cannot overwrite the place, and before Wake, so that
    // OnCreate and OnEnable find the object where it belongs.
    place(object);
    object.Wake();
    return object;
}

Object& Builder::AddChild(const Blueprint& blueprint, Object& parent, const Variables& outer) {
    // A key such as `Coin#left` gives the name `Coin` and the label `left`.
    const auto [name, label] = Split(blueprint.key, '#');
    Object& object = parent.AddSleepingChild(std::string(name));
    object.label_ = label;
    Fill(blueprint, object, outer);
    return object;
}

void Builder::Fill(const Blueprint& blueprint, Object& object, const Variables& outer) {
    // Pushed under the same condition as variables_ below, so that an index means the same
    // blueprint in both; CheckVariables relies on it.
    if (blueprint.variables) declarers_.push_back(&blueprint);
    object.madeBy_ = blueprint.makers;
    // This has to be a deque: children's scopes and pending_ hold pointers to its elements, which
    // emplace_back leaves valid. A blueprint without variables shares its parent's scope.
    const Variables& variables =
        blueprint.variables ? variables_.emplace_back(blueprint.variables, &outer,
                                                      blueprint.makers ? blueprint.makers->back() : Node())
                            : outer;
    ReadFields(DescriptionOf<Object>(), object, blueprint.properties, {&object, &variables, standalone_});
    for (const Blueprint::Part& part : blueprint.parts) {
        Component& component =
            object.Attach(part.type->Make<Component>(), std::string(Split(part.key.Text(), '#').second));
        pending_.push_back({&component, &part, &blueprint, &variables});
    }
    for (const Blueprint& child : blueprint.children) AddChild(child, object, variables);
}

void Builder::ReadFields(const Description& description, Entity& owner, const Node& fields,
                         const Scope& scope) {
    for (const Node::Entry& entry : fields.Entries()) {
        Attempt(entry.key, [&] {
            try {
                FieldPath(description, entry.key.Text(), entry.key)
                    .Load(&owner, scope.variables->Substitute(entry.value), scope);
            } catch (const UngivenVariable&) {
                // A prefab on its own may lack variables that its user would give, so such a field
                // is passed over; in a scene or a spawn it is a mistake.
                if (!standalone_) throw;
            }
        });
    }
}

void Builder::Check(const Pending& pending) const {
    const Description& description = pending.part->type->describe();
    for (const Description::Need& need : description.needs) {
        if (!need.isMet(pending.component->Self()))
            Reject("{} needs a {} on its object", description.name, TypeName(*need.type));
    }
    // A standalone build may have passed fields over, so the checks below, which depend on them,
    // would report mistakes that are none.
    if (standalone_) return;
    try {
        description.CheckRequired(pending.component, pending.part->key, pending.part->fields,
                                  pending.blueprint->place);
    } catch (const DataError& error) {
        // A field is often missing because a base file that gave it lost lines: name what made the object.
        const Object& object = pending.component->Self();
        throw DataError(error.what() + MadeBy(object.Key(), object.MadeBy(), pending.part->key));
    }
    CheckWaysOn(description, *pending.component);
    pending.component->Validate();
}

void Builder::CheckWaysOn(const Description& description, const Component& component) {
    for (const Field& field : description.fields) {
        if (!field.leadsOn) continue;
        // Types are compared by address. A wrong one is a mistake in the type's description, not
        // in scene data.
        if (field.type != &ValueTypeOf<Ref<Object>>())
            Fatal(format("{}.{} leads on, so it must name an object", description.name, field.name));
        field.Read(dynamic_cast<const void*>(&component), [&](void* value) {
            Object* target = *static_cast<Ref<Object>*>(value);
            // An empty reference passes; only a target that is set has to lead on.
            if (target && !AnythingLeadsOn(*target))
                Reject("{}'s {} leads nowhere: nothing in '{}' leads on to another scene", description.name,
                       field.name, target->Path());
        });
    }
}

void Builder::CheckVariables() {
    if (standalone_) return;
    for (size_t i = 0; i < variables_.size(); ++i) {
        if (declarers_[i]->trimmed) continue;
        // These carry their own place, as no Attempt wraps them. Where copies of one prefab give
        // the same text, the set keeps it once.
        for (const auto& [name, value] : variables_[i].SetButUnread())
            errors_.insert(
                format("{}: nothing reads ${}, which {} sets", name.Where(), name.Text(), value.Where()));
    }
}

void Builder::Finish() {
    for (const auto& [component, part, blueprint, variables] : pending_) {
        ReadFields(part->type->describe(), *component, part->fields,
                   {&component->Self(), variables, standalone_});
    }
    for (const Pending& pending : pending_) {
        const Scope scope{&pending.component->Self(), pending.variables, standalone_};
        Attempt(
            pending.part->key, [&] { pending.component->Link(scope); }, &pending.component->Self());
    }
    // A field that failed would only be reported again as missing.
    if (errors_.empty()) {
        for (const Pending& pending : pending_)
            Attempt(
                pending.part->key, [&] { Check(pending); }, &pending.component->Self());
        CheckVariables();
    }
    if (errors_.empty()) return;

    std::string report;
    // The set yields errors in the order of their text, not in the order found.
    for (const std::string& error : errors_) report += (report.empty() ? "" : "\n") + error;
    throw DataError(report);
}

void Builder::Attempt(const Node& where, FunctionRef<void()> step, const Object* object) {
    try {
        step();
    } catch (const DataError& error) {
        const std::string madeBy = object ? MadeBy(object->Key(), object->MadeBy(), where) : "";
        // A located error keeps its text; any other gets the place and the makers. Only DataError
        // is caught, so anything else ends the build at once.
        errors_.insert(error.located ? error.what() : where.Placed(error.what() + madeBy));
    }
}

}  // namespace engine
