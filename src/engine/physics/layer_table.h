#pragma once

#include <array>

#include "engine/data/project.h"
#include "engine/scene/event.h"

namespace engine::physics {

// Which layers meet which. Every scene starts from the pairs in physics.yaml, which names every layer.
class LayerTable {
public:
    LayerTable();

    LayerMask MetBy(int layer) const { return {rows_.at(layer)}; }
    void Set(int first, int second, bool meet);

private:
    using Rows = std::array<uint32_t, kLayerCount>;

    static void RequireEveryLayer(const Node& meets, uint32_t named);

    Rows rows_{};
    Rows authored_{};
    Connection reset_;
};

}  // namespace engine::physics
