/*
 * Builds the read-then-write helpers for counters, high-water marks and the place of play on
 * LoadInt and SaveInt.
 */
#include "core/progress/load_save.h"

#include <limits>

namespace game::LoadSave {

int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

int AddInt(std::string_view name, int amount) {
    const int value = SaturatedSum(LoadInt(name), amount);
    SaveInt(name, value);
    return value;
}

bool RaiseInt(std::string_view name, int value) {
    if (LoadInt(name) >= value) return false;
    SaveInt(name, value);
    return true;
}

void ContinueAt(int sceneIndex) {
    SaveInt(Keys::kCurrentLevelMap, sceneIndex);
    // Going back keeps what was unlocked: with 40 unlocked, ContinueAt(12) stores 12 as current
    // and leaves 40.
    RaiseInt(Keys::kUnlokcedLevel, sceneIndex);
}

}  // namespace game::LoadSave
