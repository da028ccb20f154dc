#pragma once

// The small behaviours act on whatever a scene hands them. An index may be out of range and an object may
// have been destroyed by then; either way nothing happens.

#include "core/game.h"

namespace game {

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// An empty item when out of range.
template <class T>
const T& ItemAt(const std::vector<T>& list, int index) {
    static const T none{};
    return InRange(list, index) ? list[index] : none;
}

template <class T>
const T& RandomItem(const std::vector<T>& list) {
    return ItemAt(list, Random::Range(0, static_cast<int>(list.size())));
}

inline void ShowIfPresent(Object* object, bool shown = true) {
    if (object) object->SetActive(shown);
}

inline void HideIfPresent(Object* object) { ShowIfPresent(object, false); }

inline void ShowAll(const std::vector<Ref<Object>>& objects, bool shown = true) {
    for (Object* object : objects) ShowIfPresent(object, shown);
}

inline void EnableIfPresent(Component* component, bool enabled = true) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace game
