#pragma once

#include <vector>

#include "engine/base/shared.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/layer_table.h"

namespace engine::physics {

// Two colliders that have met. Game code may disable either at any call, so ask IsCurrent before each.
class Pair {
public:
    Pair(Collider& first, Collider& second) : first_(first), second_(second), key_(KeyOf(first, second)) {}

    Collider& First() const { return *first_; }
    Collider& Second() const { return *second_; }
    // The same both ways round.
    uint64_t Key() const { return key_; }
    // Both have been running ever since.
    bool IsCurrent() const;

private:
    static uint64_t KeyOf(const Collider& first, const Collider& second);

    Ref<Collider> first_;
    Ref<Collider> second_;
    uint64_t key_;
};

// Visits the colliders in a region that `own` is able to meet.
template <class Visit>
void ForEachCandidate(const Collider& own, const Extent& region, Visit&& visit) {
    const Placement& placed = own.Placed();
    Shared<ColliderIndex>().ForEachIn(region, Shared<LayerTable>().MetBy(placed.layer), [&](Collider& other) {
        const bool sameBody = placed.body && placed.body == other.Placed().body;
        if (!sameBody && &other.Self() != &own.Self()) visit(other);
    });
}

inline bool AreSolid(const Collider& first, const Collider& second) {
    return !first.IsTrigger() && !second.IsTrigger();
}

// Remembers what touches what from step to step, and tells components when that changes.
class Meetings {
public:
    // Reports a contact unless it merely goes on. `afresh` says that the two were apart a moment ago.
    void NoteContact(const Pair& pair, const Separation& separation, bool afresh);
    bool IsInside(const Pair& pair) const;
    // Reports the trigger entries that these colliders have made where they now stand.
    void NoteEntries(std::span<Collider* const> colliders);
    // The entries of everything else, then stays and exits.
    void EndStep();

private:
    struct Record {
        Pair pair;
        int64_t began;
        int64_t seen;

        uint64_t Key() const { return pair.Key(); }
    };
    // Sorted by key, which fixes the order of the calls.
    using Records = std::vector<Record>;

    static Record& FindOrAdd(Records& records, const Pair& pair);
    void FindOverlaps(Collider& collider);
    void EnterFound();

    Records contacts_;
    Records overlaps_;
    std::vector<Pair> found_;
};

}  // namespace engine::physics
