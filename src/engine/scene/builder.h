#pragma once

#include <deque>
#include <set>

#include "engine/data/variables.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

namespace engine {

// Turns a blueprint into sleeping objects: first all of them, then their fields, so that a reference
// may point anywhere. It goes on after a mistake, and reports them all in one DataError.
class Builder {
public:
    // The result's children are the scene's topmost objects.
    static std::unique_ptr<Object> BuildScene(const Blueprint& blueprint);
    // A prefab on its own, to check it. It is the result's only child.
    static std::unique_ptr<Object> BuildStandalone(const Blueprint& blueprint);
    // Adds a prefab to the running scene and wakes it.
    static Object& Spawn(const Blueprint& blueprint, Object& parent, const Variables& variables,
                         FunctionRef<void(Object&)> place);

private:
    struct Pending {
        Component* component;
        const Blueprint::Part* part;
        const Blueprint* blueprint;
        const Variables* variables;
    };

    Object& AddChild(const Blueprint& blueprint, Object& parent, const Variables& outer);
    void Fill(const Blueprint& blueprint, Object& object, const Variables& outer);
    void ReadFields(const Description& description, Entity& owner, const Node& fields, const Scope& scope);
    void Check(const Pending& pending) const;
    static void CheckWaysOn(const Description& description, const Component& component);
    void CheckVariables();
    void Finish();
    // A mistake that comes without a place is put at `where`, with what made the component's object if given.
    void Attempt(const Node& where, FunctionRef<void()> step, const Object* object = nullptr);

    bool standalone_ = false;
    std::deque<Variables> variables_;
    // Whose each of them is.
    std::vector<const Blueprint*> declarers_;
    std::vector<Pending> pending_;
    std::set<std::string> errors_;
};

}  // namespace engine
