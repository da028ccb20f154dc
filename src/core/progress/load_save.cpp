#include "core/progress/load_save.h"

#include <limits>

namespace game::LoadSave {

int AddInt(std::string_view name, int amount) {
    using Limits = std::numeric_limits<int>;
    const int64_t sum = int64_t{LoadInt(name)} + amount;
    const int value = static_cast<int>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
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
    RaiseInt(Keys::kUnlokcedLevel, sceneIndex);
}

}  // namespace game::LoadSave
