#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

// The components a system serves, in the order they joined. They add themselves when enabled and
// remove themselves when disabled, which is safe during a walk: newcomers wait for the next one.
// Each knows its place, so that a scene of many thousands leaves without a search for each. The gaps are
// closed at the start of a walk, or as one joins once they are half of the places: a roster that is never
// walked still gives back what its leavers held.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (walks_ == 0 && gaps_ > members_.size() / 2) Close();
        places_[&member] = members_.size();
        members_.push_back(&member);
    }

    void Remove(T& member) {
        const auto found = places_.find(&member);
        if (found == places_.end()) return;
        members_[found->second] = nullptr;
        places_.erase(found);
        ++gaps_;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (walks_ == 0 && gaps_ > 0) Close();
        ++walks_;
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
        --walks_;
    }

    size_t Size() const { return members_.size() - gaps_; }
    // The places held, gaps included.
    size_t Slots() const { return members_.size(); }

private:
    // Closes the gaps that members who left have left.
    void Close() {
        size_t kept = 0;
        for (T* member : members_) {
            if (!member) continue;
            if (kept != places_[member]) places_[member] = kept;
            members_[kept++] = member;
        }
        members_.resize(kept);
        gaps_ = 0;
    }

    std::vector<T*> members_;
    std::unordered_map<const T*, size_t> places_;
    size_t gaps_ = 0;
    int walks_ = 0;
};

}  // namespace engine
