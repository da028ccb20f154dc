#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The components a system serves, in the order they joined. They add themselves when enabled and
// remove themselves when disabled, which is safe during a walk: newcomers wait for the next one.
template <class T>
class Roster {
public:
    void Add(T& member) { members_.push_back(&member); }

    void Remove(T& member) {
        const auto found = std::find(members_.rbegin(), members_.rend(), &member);
        if (found == members_.rend()) return;
        *found = nullptr;
        ++gaps_;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (walks_ == 0 && gaps_ > 0) {
            std::erase(members_, nullptr);
            gaps_ = 0;
        }
        ++walks_;
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
        --walks_;
    }

    size_t Size() const { return members_.size() - gaps_; }

private:
    std::vector<T*> members_;
    size_t gaps_ = 0;
    int walks_ = 0;
};

}  // namespace engine
