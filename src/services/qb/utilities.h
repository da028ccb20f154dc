#pragma once

// Quillbern's small general helpers.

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

// The first element of each key, in their order.
template <std::ranges::input_range Source, class KeyOf>
auto DistinctBy(const Source& source, KeyOf keyOf) {
    using Element = std::ranges::range_value_t<Source>;
    std::unordered_set<std::decay_t<std::invoke_result_t<KeyOf, Element>>> seen;
    std::vector<Element> distinct;
    for (const Element& element : source) {
        if (seen.insert(std::invoke(keyOf, element)).second) distinct.push_back(element);
    }
    return distinct;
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
