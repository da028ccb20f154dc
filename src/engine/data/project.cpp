/*
 * Turns names in data into layer numbers, layer bits and tags by looking them up in the `project`
 * document, which is parsed on first use. LayerMask resolves its layers through LayerName.
 */
#include "engine/data/project.h"

#include "engine/base/shared.h"
#include "engine/base/strings.h"
#include "engine/data/files.h"

namespace engine {
namespace {

Node Section(std::string_view name) { return Shared<DataFiles>().Document("project")[name]; }

}  // namespace

LayerName LayerName::FromData(const Node& node) {
    const Node named = Section("layers")[node.Text()];
    // A listed name wins over a number: if a layer named "3" is given 5, "3" means 5. Text that is
    // neither becomes -1 and is refused.
    const int number = named ? named.Int() : ParseNumber<int>(node.Text()).value_or(-1);
    if (number < 0 || number >= kLayerCount) node.Expected("a layer named in project.yaml, or 0 to 31");
    return {number};
}

LayerMask LayerMask::FromData(const Node& node) {
    if (node.IsScalar() && node.Text() == "all") return {};
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        // `{except: [0, 2]}` reads bits 0 and 2, which is 5, and flips them to 0xFFFFFFFA.
        return {~FromData(node["except"]).bits};
    }
    LayerMask mask{0};
    for (const Node& layer : node.OneOrMany()) mask.bits |= 1u << LayerName::FromData(layer).number;
    return mask;
}

TagName TagName::FromData(const Node& node) {
    if (node.Text().empty()) return {};
    const Node tags = Section("tags");
    for (const Node& tag : tags.Items()) {
        if (tag.Text() == node.Text()) return {node.Text()};
    }
    node.Expected("a tag listed in project.yaml");
}

}  // namespace engine
