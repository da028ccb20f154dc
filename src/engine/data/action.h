#pragma once

#include <optional>

#include "engine/data/field_path.h"

namespace engine {

// Calls bound in data, for a button's click or an animation's event. One line, or a list of them:
//
//     Menu/Panel.Open             a hook, by its Address
//     Sounds/Jukebox.Play(2)      with arguments
//     Open                        a hook of any component of the same object
//     Menu.active = true          sets a field
//
// A hook is called whether or not its component is running. A destroyed target is skipped.
class Action {
public:
    static Action FromData(const Node& node, const Scope& scope);

    explicit operator bool() const { return !calls_.empty(); }
    // Whether one of its hooks takes the player on to another scene.
    bool LeadsOn() const;
    void operator()() const;
    void Remap(const Counterparts& counterparts);

private:
    struct Call {
        AnyRef target;
        const Hook* hook = nullptr;
        std::optional<FieldPath> field;
        std::vector<std::shared_ptr<void>> values;
    };

    void AddAssignment(const Node& line, const Scope& scope);
    void AddHookCall(const Node& line, const Scope& scope);

    std::vector<Call> calls_;
};

}  // namespace engine
