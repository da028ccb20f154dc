// Puts a machine's description together from its files, and reads each distinct one only once.
#include <unordered_map>

#include "engine/animation/machine.h"
#include "engine/base/shared.h"
#include "engine/data/files.h"
#include "engine/data/variables.h"

namespace engine::animation {
namespace {

constexpr int kDeepestBase = 12;

struct Library {
    // By fingerprint.
    std::unordered_map<std::string, Machine> machines;
};

// A file laid over its bases.
Node Flattened(const Node& name, int depth = 0) {
    if (depth == kDeepestBase) name.Fail("'{}' is its own base", name.Text());
    const std::string folder = name.Text().starts_with("animations/") ? "" : "animations/";
    const Node& file = Shared<DataFiles>().Document(folder + name.Text(), name);
    file.AllowOnly({"base", "vars", "parameters", "start", "states", "any", "layers"});
    const Node base = file["base"];
    return base ? Flattened(base, depth + 1).Overlaid(file) : file;
}

Node Instantiated(const Node& name, const Node& vars, const Variables& outer) {
    const Node file = Flattened(name);
    const Variables defaults(file["vars"], &outer);
    for (const auto& [key, value] : vars.Entries()) {
        // The file may be the one that lost it.
        if (!defaults.Has(key.Text()))
            key.Fail("{} has no variable '{}' (its variables are at {})", name.Text(), key.Text(),
                     (file["vars"] ? file["vars"] : file).Where());
    }
    return Variables(vars.IsEmpty() ? file["vars"] : file["vars"].Overlaid(vars), &outer).Substitute(file);
}

Node WithoutRemovals(const Node& node) {
    if (!node.IsMap()) return node;
    std::vector<Node::Entry> kept;
    for (const auto& [key, value] : node.Entries()) {
        if (!value.IsScalar() || value.Text() != "remove") kept.push_back({key, WithoutRemovals(value)});
    }
    return node.WithEntries(std::move(kept));
}

// Equal for equal content and for values given in the same places, however the nodes were come by.
void AddFingerprint(const Node& node, std::string& print) {
    print += static_cast<char>(node.GetKind());
    if (node.IsScalar()) {
        print += node.Text();
        // A value given in another place is refused there.
        if (node.Written()) print += node.Where();
    } else if (node.IsList()) {
        for (const Node& item : node.Items()) AddFingerprint(item, print);
    } else {
        for (const auto& [key, value] : node.Entries()) {
            AddFingerprint(key, print);
            AddFingerprint(value, print);
        }
    }
    print += '\0';
}

}  // namespace

const Machine& Machine::Of(const Node& file, const Node& vars, const Node& additions, const Scope& scope) {
    if (file.IsEmpty() && !vars.IsEmpty())
        vars.Fail("these are for a 'machine' file; states here use the object's");
    const Variables& outer = scope.variables ? *scope.variables : Variables::Palette();
    const Node description = file.IsEmpty() ? additions : Instantiated(file, vars, outer).Overlaid(additions);

    // Twins from different places stay apart, or an error in binding one would point at the other.
    std::string print = description["states"].Where();
    AddFingerprint(description, print);
    auto& machines = Shared<Library>().machines;
    if (const auto known = machines.find(print); known != machines.end()) return known->second;
    return machines.emplace(std::move(print), Read(WithoutRemovals(description))).first->second;
}

}  // namespace engine::animation
