#include "engine/services/preferences.h"

#include <utility>

namespace engine {
namespace {

template <class T>
const T* Find(std::string_view key) {
    const auto found = Preferences::All().find(key);
    return found == Preferences::All().end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool Preferences::Has(std::string_view key) { return All().contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    Preferences& self = Get();
    auto entry = self.values_.find(key);
    if (entry == self.values_.end()) {
        entry = self.values_.emplace(key, std::move(value)).first;
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    self.Commit(key, entry->second);
}

void Preferences::SetKeeping(bool keeping, const std::string& reason) {
    if (std::exchange(keeping_, keeping) && !keeping) StoppedKeeping.Raise(reason);
}

}  // namespace engine
