// A machine's parameters, and the conditions on them that its transitions wait for. Whatever its kind,
// a parameter's value is kept as a double.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/data/node.h"

namespace engine::animation {

struct Parameter {
    enum class Kind { Bool, Trigger, Int, Float };

    std::string name;
    Kind kind;
    double initial;

    // The default tells the kind: `false`, `trigger`, `0` or `0.0`.
    static Parameter Read(const Node::Entry& entry);

    bool IsNumber() const { return kind == Kind::Int || kind == Kind::Float; }
    // The nearest value that this kind can hold.
    double Fit(double value) const;
};

// The index of the item with that name.
template <class Items>
std::optional<size_t> FindNamed(const Items& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return i;
    }
    return std::nullopt;
}

// Tests that must all pass: `end and not Hide and AnimNum == 1`.
struct Condition {
    struct Test {
        size_t parameter;
        double operand;
        // Which outcomes of comparing the value with the operand pass.
        bool less, equal, greater;
    };

    std::vector<Test> tests;
    std::vector<size_t> triggers;
    bool atEnd = false;

    // One condition for each alternative of an `or`.
    static std::vector<Condition> Read(const Node& text, std::span<const Parameter> parameters);

    // Leaves `atEnd` to the caller.
    bool Holds(std::span<const double> values) const;
};

// The pieces between the separators, trimmed.
std::vector<Node> SplitText(const Node& text, std::string_view separator);

}  // namespace engine::animation
