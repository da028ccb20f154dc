#pragma once

#include "engine/data/node.h"

namespace engine {

// What `$name` stands for in data. Each set of variables adds to an outer one, and the outermost is
// the palette. A value that is just `$name` becomes the variable's value, whatever its kind; inside a
// longer text `$name` or `${name}` is spliced in, and `$$` is a dollar sign.
class Variables {
public:
    // `values` is a map; `outer` must outlive this.
    Variables(Node values, const Variables* outer) : values_(std::move(values)), outer_(outer) {}
    static const Variables& Palette();

    bool Has(std::string_view name) const;
    Node Substitute(const Node& node) const { return Substitute(node, 0); }

private:
    Node Substitute(const Node& node, int depth) const;
    Node SubstituteText(const Node& node, int depth) const;
    Node Lookup(std::string_view name, const Node& use, int depth) const;

    Node values_;
    const Variables* outer_;
};

}  // namespace engine
