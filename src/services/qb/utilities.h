#pragma once

// Quillbern's small general helpers.

#include <memory>
#include <ranges>
#include <stdexcept>
#include <unordered_set>

#include "core/game.h"

namespace game::QB {

// The one T of the run, made on first use.
template <class T>
struct Singleton {
    static T& Instance() { return Shared<T>(); }
};

namespace ActionExtension {

template <class Action, class... Values>
void InvokeSafe(const Action& action, Values&&... values) {
    if (action) action(std::forward<Values>(values)...);
}

}  // namespace ActionExtension

namespace CollectionExtensions {

template <class List>
bool IsNullOrEmpty(const List* list) {
    return !list || list->empty();
}

// The action may add to the list, and is then called for what it added too.
template <class T>
void ForEach(const std::vector<T>* list, const std::type_identity_t<std::function<void(T)>>& action) {
    if (!list) throw std::invalid_argument("null");
    if (!action) throw std::invalid_argument("action");
    for (size_t i = 0; i < list->size(); ++i) action((*list)[i]);
}

// The first element of each key, in their order. Nothing is read until the sequence is walked, and each walk
// starts with no key seen, so it follows the source as it is then.
template <std::ranges::view Source, class KeyOf>
requires std::ranges::common_range<const Source>
class Distinct {
public:
    Distinct(Source source, KeyOf keyOf) : source_(std::move(source)), keyOf_(std::move(keyOf)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = std::ranges::range_reference_t<const Source>;

        iterator() = default;
        iterator(const Distinct* owner, std::ranges::iterator_t<const Source> at, bool walk)
            : owner_(owner), at_(std::move(at)) {
            if (!walk) return;
            seen_ = std::make_shared<Seen>();
            Settle();
        }

        decltype(auto) operator*() const { return *at_; }
        iterator& operator++() {
            ++at_;
            Settle();
            return *this;
        }
        iterator operator++(int) {
            iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        using Key = std::decay_t<std::invoke_result_t<const KeyOf&, value_type>>;
        using Seen = std::unordered_set<Key>;

        // Skips elements whose key was seen, and takes the key of the one it stops at.
        void Settle() {
            for (; at_ != std::ranges::end(owner_->source_); ++at_) {
                if (seen_->contains(std::invoke(owner_->keyOf_, *at_))) continue;
                seen_->insert(std::invoke(owner_->keyOf_, *at_));
                return;
            }
        }

        const Distinct* owner_ = nullptr;
        std::ranges::iterator_t<const Source> at_{};
        std::shared_ptr<Seen> seen_;
    };

    using value_type = typename iterator::value_type;
    using const_iterator = iterator;

    iterator begin() const { return {this, std::ranges::begin(source_), true}; }
    iterator end() const { return {this, std::ranges::end(source_), false}; }

private:
    Source source_;
    KeyOf keyOf_;
};

template <std::ranges::viewable_range Source, class KeyOf>
auto DistinctBy(Source&& source, KeyOf keyOf) {
    return Distinct(std::views::all(std::forward<Source>(source)), std::move(keyOf));
}

}  // namespace CollectionExtensions

// Settings that are authored with the game. A running game reads them but can neither make nor save them.
namespace ScriptableHelper {

template <class T>
Asset<T> Create(const std::string& /*filename*/, const std::string& /*path*/) {
    throw std::runtime_error("Create is not available outside of editor");
}

template <class T>
Asset<T> Load(const std::string& filename, const std::string& path) {
    try {
        return Asset<T>::Named(filename);
    } catch (const DataError&) {
        return Create<T>(filename, path);
    }
}

template <class T>
void Save(Asset<T>) {}

}  // namespace ScriptableHelper
}  // namespace game::QB
