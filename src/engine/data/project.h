#pragma once

// Values whose names come from project.yaml, so that a misspelt one is an error.

#include <cstdint>
#include <string>

#include "engine/data/node.h"

namespace engine {

inline constexpr int kLayerCount = 32;

// In data: a layer's name or number.
struct LayerName {
    int number = 0;

    static LayerName FromData(const Node& node);
};

// In data: `all`, a list of layers, or `{except: [...]}`.
struct LayerMask {
    uint32_t bits = ~0u;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << layers))};
    }
    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }

    static LayerMask FromData(const Node& node);
};

struct TagName {
    std::string text;

    static TagName FromData(const Node& node);
};

}  // namespace engine
