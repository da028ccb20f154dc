#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/data/project.h"
#include "engine/physics/collider.h"

namespace engine::physics {

// Where the running colliders and bodies are. Colliders say when they move and are placed anew only when
// somebody asks, so a query costs no more than what has changed. They lie in one flat list for each layer:
// a whole form turns at every step, and mending a tree would cost more than it saves.
class ColliderIndex {
public:
    // A collider that goes further than this between two steps has jumped, and sweeps nothing on its way.
    static constexpr double kLongestSweep = 1.5;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);

    // Brings every Placement up to date. The queries below expect that this has been done.
    void Refresh();
    // From here on, movement counts toward the next step.
    void EndStep();
    int64_t Step() const { return step_; }

    Body* BodyOf(const Object& object) const;
    bool HasMoved(const Collider& collider) const { return collider.Placed().movedIn == step_; }
    bool IsSweeping(const Collider& collider) const {
        return HasMoved(collider) && collider.Placed().travel <= kLongestSweep;
    }

    // Visits the colliders that are in the region, or have lately swept it, and perhaps a few more.
    template <class Visit>
    void ForEachIn(const Extent& region, LayerMask layers, Visit&& visit) const {
        for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
            for (const Entry& entry : layers_[std::countr_zero(bits)]) {
                if (entry.reach.Overlaps(region)) visit(*entry.collider);
            }
        }
    }
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& layer : layers_) {
            for (const Entry& entry : layer) visit(*entry.collider);
        }
    }

private:
    struct Entry {
        Extent reach;
        Collider* collider;
    };
    struct BodyEntry {
        const Object* object;
        Body* body;
    };

    void Place(Collider& collider);
    void List(Collider& collider);
    void Unlist(Collider& collider);
    void SetBody(Collider& collider, Body* body);

    std::array<std::vector<Entry>, kLayerCount> layers_;
    std::vector<Collider*> stale_;
    std::vector<BodyEntry> bodies_;
    uint32_t lastSerial_ = 0;
    int64_t step_ = 0;
};

}  // namespace engine::physics
