#pragma once

namespace engine {

namespace detail {
void AtEndOfRun(void (*release)());
void EndRun();
}  // namespace detail

// The one T of this run of the engine: made on first use, kept across scene loads, destroyed with
// the Engine. Systems, caches and settings live here and not in statics, so every run starts clean.
template <class T>
T& Shared() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
