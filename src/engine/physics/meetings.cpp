/*
 * Keeps records of contacts and trigger overlaps, and tells components when these begin, go on or
 * end. Contacts are handed in through NoteContact, while overlaps are searched for here, for
 * chosen colliders in NoteEntries and for every trigger in EndStep. A record is current when its
 * last seen step equals the index's step, so EndStep has to run before the index advances.
 */
#include "engine/physics/meetings.h"

#include "engine/base/shared.h"
#include "engine/physics/body.h"

namespace engine::physics {
namespace {

// At step 0 this lies two steps back, so a first contact is reported; -1 would make it look like
// one that goes on.
constexpr int64_t kNever = -2;

int64_t Now() { return Shared<ColliderIndex>().Step(); }

// A collider reports to its body's object and to its own.
template <class Call, class Argument>
void Tell(const Collider& receiver, Call call, Argument& argument) {
    // An earlier call may have disabled the receiver.
    if (!receiver.IsRunning()) return;
    Object& owner = receiver.Owner();
    owner.Tell(call, argument);
    if (&owner != &receiver.Self()) receiver.Self().Tell(call, argument);
}

void TellBoth(const Pair& pair, void (Component::*call)(Collider&)) {
    if (!pair.IsCurrent()) return;
    Collider& first = pair.First();
    Collider& second = pair.Second();
    Tell(first, call, second);
    Tell(second, call, first);
}

Contact ContactWith(Collider& other, Vec3 point, Vec3 normal) {
    return {other, other.Self(), other.Owner(), point, normal};
}

}  // namespace

bool Pair::IsCurrent() const {
    // Comparing keys catches a collider that was disabled and enabled again, since it then has a
    // new serial.
    return first_ && second_ && first_->IsRunning() && second_->IsRunning() &&
           KeyOf(*first_, *second_) == key_;
}

uint64_t Pair::KeyOf(const Collider& first, const Collider& second) {
    // Serials 7 and 3 give 3 in the upper half and 7 in the lower, whichever comes first.
    const auto [older, newer] = std::minmax(first.Placed().serial, second.Placed().serial);
    return uint64_t{older} << 32 | newer;
}

void Meetings::NoteContact(const Pair& pair, const Separation& separation, bool afresh) {
    if (!pair.IsCurrent()) return;
    const int64_t stepsAgo = Now() - std::exchange(FindOrAdd(contacts_, pair).seen, Now());
    // 0 means that this step has already noted the pair, and 1 that the contact goes on from the
    // last step. Last seen in step 5 and met again in step 7, the pair gives 2 and is reported as
    // new.
    if (stepsAgo == 0 || (stepsAgo == 1 && !afresh)) return;

    // Both are built before the first call, because game code may disable a body and so change an
    // owner.
    const Contact forFirst = ContactWith(pair.Second(), separation.point, separation.normal);
    const Contact forSecond = ContactWith(pair.First(), separation.point, -separation.normal);
    // Each contact names the other collider, so the receiver of one is found in its counterpart.
    Tell(forSecond.collider, &Component::OnContact, forFirst);
    Tell(forFirst.collider, &Component::OnContact, forSecond);
}

bool Meetings::IsInside(const Pair& pair) const {
    return std::ranges::binary_search(overlaps_, pair.Key(), {}, &Record::Key);
}

void Meetings::NoteEntries(std::span<Collider* const> colliders) {
    found_.clear();
    for (Collider* collider : colliders) FindOverlaps(*collider);
    EnterFound();
}

void Meetings::EndStep() {
    ColliderIndex& index = Shared<ColliderIndex>();
    index.Refresh();
    found_.clear();
    // An overlap needs at least one trigger, so searching from triggers finds them all. Calls wait
    // until the search is over, so game code cannot alter the lists during the visit.
    index.ForEach([&](Collider& collider) {
        if (collider.IsTrigger()) FindOverlaps(collider);
    });
    EnterFound();
    for (const Pair& pair : found_) FindOrAdd(overlaps_, pair).seen = Now();

    for (const Record& record : overlaps_) {
        // A pair that entered and left within this step still gets one stay before its exit.
        if (record.seen == Now() || record.began == Now()) TellBoth(record.pair, &Component::OnTriggerStay);
        if (record.seen != Now()) TellBoth(record.pair, &Component::OnTriggerExit);
    }
    std::erase_if(overlaps_, [](const Record& record) { return record.seen != Now(); });
    std::erase_if(contacts_, [](const Record& record) { return record.seen != Now(); });
}

Meetings::Record& Meetings::FindOrAdd(Records& records, const Pair& pair) {
    const auto place = std::ranges::lower_bound(records, pair.Key(), {}, &Record::Key);
    if (place != records.end() && place->Key() == pair.Key()) return *place;
    // A new record counts as not yet seen; the callers that confirm the meeting set that
    // themselves.
    return *records.insert(place, {pair, Now(), kNever});
}

void Meetings::FindOverlaps(Collider& collider) {
    const Placement& placed = collider.Placed();
    ForEachCandidate(collider, placed.bounds, [&](Collider& other) {
        // Two solids are left to NoteContact. Overlapping bounds are only a rough sign, so the
        // volumes decide.
        if (AreSolid(collider, other) || !Touch(placed.volume, other.Placed().volume)) return;
        // As with contacts, a body hears first.
        found_.push_back(other.Placed().body && !placed.body ? Pair(other, collider) : Pair(collider, other));
    });
}

void Meetings::EnterFound() {
    for (const Pair& pair : found_) {
        if (IsInside(pair)) continue;
        // Recorded before the calls, so that a pair of triggers, which each find the other, enters
        // only once.
        FindOrAdd(overlaps_, pair);
        TellBoth(pair, &Component::OnTriggerEnter);
    }
}

}  // namespace engine::physics
