/*
 * Reads which layers meet from the physics document into one bit mask for each layer. The rows as
 * loaded are kept aside, and the working rows, which Set changes, go back to them whenever the
 * unloaded event fires.
 */
#include "engine/physics/layer_table.h"

#include "engine/base/shared.h"
#include "engine/data/files.h"
#include "engine/scene/scenes.h"

namespace engine::physics {

LayerTable::LayerTable() : reset_(Scenes::UnloadedEvent.Connect([this] { rows_ = authored_; })) {
    const Node& file = Shared<DataFiles>().Document("physics");
    file.AllowOnly({"meets"});
    const Node meets = file.Required("meets");
    uint32_t named = 0;
    for (const auto& [name, others] : meets.Entries()) {
        const int layer = LayerName::FromData(name).number;
        const LayerMask met = LayerMask::FromData(others);
        // A layer counts as named on either side of a pair, so one that appears only in another's
        // list passes the check below.
        named |= met.bits | (1u << layer);
        for (int other = 0; other < kLayerCount; ++other) {
            if (met.Has(other)) Set(layer, other, true);
        }
    }
    RequireEveryLayer(meets, named);
    authored_ = rows_;
}

// So that a file cut short is refused rather than read as layers that meet nothing.
void LayerTable::RequireEveryLayer(const Node& meets, uint32_t named) {
    for (const auto& [name, number] : Shared<DataFiles>().Document("project")["layers"].Entries()) {
        if (!LayerMask{named}.Has(LayerName::FromData(name).number))
            meets.Fail("'{}' is not named; a layer that meets none is written '{}: []'", name.Text(),
                       name.Text());
    }
}

void LayerTable::Set(int first, int second, bool meet) {
    // Both directions are written, so the table stays symmetric: pairing 1 and 3 sets bit 3 in row
    // 1 and bit 1 in row 3.
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        const uint32_t bit = 1u << column;
        rows_.at(row) = meet ? rows_.at(row) | bit : rows_.at(row) & ~bit;
    }
}

}  // namespace engine::physics
