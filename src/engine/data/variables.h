#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/data/node.h"

namespace engine {

// A variable that a prefab declares as `required`, for whatever uses the prefab to give, is used before it
// has been given. A prefab checked on its own passes over it.
struct UngivenVariable : DataError {
    using DataError::DataError;
};

// What `$name` stands for in data. Each set of variables adds to an outer one, and the outermost is
// the palette. A value that is just `$name` becomes the variable's value, whatever its kind; inside a
// longer text `$name` or `${name}` is spliced in, and `$$` is a dollar sign. A variable declared as
// `required` must be given by an inner set before it is used. A value that a variable brings keeps where it
// was written, so that a refusal of it names that place.
class Variables {
public:
    // `values` is a map; `outer` must outlive this. `madeBy` is the description of what uses them, which
    // should have given a required variable.
    Variables(Node values, const Variables* outer, Node madeBy = {})
        : values_(std::move(values)), outer_(outer), madeBy_(std::move(madeBy)) {}
    static const Variables& Palette();

    bool Has(std::string_view name) const;
    // Those that one file declares and another sets, but that nothing has read so far: whatever read them
    // is most likely cut from the declaring file.
    std::vector<Node::Entry> SetButUnread() const;
    Node Substitute(const Node& node) const { return Substitute(node, 0); }

private:
    Node Substitute(const Node& node, int depth) const;
    Node SubstituteText(const Node& node, int depth) const;
    Node Lookup(std::string_view name, const Node& use, int depth) const;

    Node values_;
    const Variables* outer_;
    mutable std::set<std::string, std::less<>> read_;
    Node madeBy_;
};

}  // namespace engine
