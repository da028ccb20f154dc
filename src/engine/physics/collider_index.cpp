/*
 * Lists colliders by layer with slightly grown bounds, and ties each one to the nearest body at or
 * above it. Changes only queue a collider as stale; Refresh then works out its volume, body and
 * list entry together. The Placement inside the collider holds its slot in the layer's list, so
 * the two must change together. EndStep refreshes before it advances the counter, so that late
 * moves still count toward the step that is ending.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/body.h"

namespace engine::physics {
namespace {

// What has been scaled away to nothing is not left behind as an invisible point to bounce off.
bool HasSize(const Extent& bounds) {
    const double size = glm::length(bounds.high - bounds.low);
    // Infinite bounds pass the first test, so the second is needed to keep them out of the lists.
    return size > kSkin && std::isfinite(size);
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    // A new serial at each enabling means that pair keys made before it no longer match.
    collider.placement_ = {.serial = ++lastSerial_};
    Invalidate(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    // The stale list holds plain pointers that Refresh follows, so a removed collider must not
    // stay in it.
    if (collider.placement_.stale) std::erase(stale_, &collider);
    Unlist(collider);
    SetBody(collider, nullptr);
}

void ColliderIndex::Invalidate(Collider& collider) {
    // The flag keeps a collider from being queued twice.
    if (!std::exchange(collider.placement_.stale, true)) stale_.push_back(&collider);
}

void ColliderIndex::Add(Body& body) {
    bodies_.push_back({&body.Self(), &body});
    // This visits listed colliders only; one that is not yet listed looks up its body when it is
    // placed.
    ForEach([&](Collider& collider) {
        if (collider.Self().IsWithin(body.Self())) Invalidate(collider);
    });
}

void ColliderIndex::Remove(Body& body) {
    std::erase_if(bodies_, [&](const BodyEntry& entry) { return entry.body == &body; });
    while (!body.colliders_.empty()) {
        // Queued again because a body further up may take the collider over at the next Refresh.
        // SetBody then takes it off this body's list, which is what ends the loop.
        Invalidate(*body.colliders_.back());
        SetBody(*body.colliders_.back(), nullptr);
    }
}

void ColliderIndex::Refresh() {
    for (Collider* collider : stale_) Place(*collider);
    stale_.clear();
}

void ColliderIndex::EndStep() {
    Refresh();
    ++step_;
}

Body* ColliderIndex::BodyOf(const Object& object) const {
    for (const Object* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
        const auto found = std::ranges::find(bodies_, ancestor, &BodyEntry::object);
        if (found != bodies_.end()) return found->body;
    }
    return nullptr;
}

void ColliderIndex::Place(Collider& collider) {
    Placement& placed = collider.placement_;
    // A collider that is only now being listed has no earlier place to sweep from, so it does not
    // count as moved in this step.
    if (placed.slot == Placement::kUnlisted) placed.listedIn = step_;
    // Only the first move in a step saves the old volume. If a collider goes from 1 to 2 and then
    // to 3 within one step, its sweep still starts at 1.
    if (placed.listedIn != step_ && placed.movedIn != step_) {
        placed.before = placed.volume;
        placed.movedIn = step_;
    }
    placed.stale = false;
    placed.volume = collider.WorldVolume();
    placed.bounds = placed.volume.Bounds();
    placed.travel = HasMoved(collider) ? Travel(placed.before, placed.volume) : 0;

    const bool present = HasSize(placed.bounds);
    SetBody(collider, present ? BodyOf(collider.Self()) : nullptr);
    // Unlist finds the entry through the old layer, so it must run before List overwrites that.
    if (!present || placed.layer != collider.Self().Layer()) Unlist(collider);
    if (present) List(collider);
}

void ColliderIndex::List(Collider& collider) {
    Placement& placed = collider.placement_;
    placed.layer = collider.Self().Layer();
    std::vector<Entry>& layer = layers_[placed.layer];
    if (placed.slot == Placement::kUnlisted) {
        placed.slot = static_cast<int>(layer.size());
        layer.emplace_back();
    }
    // The joined box covers both ends of the move, so a query can find the collider along its way.
    const Extent reach = IsSweeping(collider) ? placed.bounds.Joined(placed.before.Bounds()) : placed.bounds;
    layer[placed.slot] = {reach.Grown(kTouch), &collider};
}

void ColliderIndex::Unlist(Collider& collider) {
    Placement& placed = collider.placement_;
    if (placed.slot == Placement::kUnlisted) return;
    std::vector<Entry>& layer = layers_[placed.layer];
    // The last entry fills the gap and is told its new slot: of slots 0 to 4, removing 1 moves
    // entry 4 there. The last entry itself is merely copied onto itself, which is why its slot is
    // marked unlisted only at the end.
    layer[placed.slot] = layer.back();
    layer[placed.slot].collider->placement_.slot = placed.slot;
    layer.pop_back();
    placed.slot = Placement::kUnlisted;
}

void ColliderIndex::SetBody(Collider& collider, Body* body) {
    Body* old = std::exchange(collider.placement_.body, body);
    if (old == body) return;
    if (old) std::erase(old->colliders_, &collider);
    if (body) body->colliders_.push_back(&collider);
}

}  // namespace engine::physics
