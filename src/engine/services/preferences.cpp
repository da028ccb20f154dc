/*
 * Typed reads look a key up in the table in memory and pass what they find through a conversion
 * for the asked type; a failed conversion empties the store through the virtual SetAside. Writes
 * go the other way: Set changes the table first and then hands the stored value to Commit, where a
 * derived form can keep it.
 */
#include "engine/services/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// The range is tested before the cast, because casting a double that no int can hold is undefined.
// The test is written as a negation so that NaN, which fails every comparison, is refused too.
// 13.0 gives 13, 13.7 gives nothing.
std::optional<int> AsInt(double number) {
    using Limits = std::numeric_limits<int>;
    if (!(number >= Limits::min() && number <= Limits::max()) || number != std::trunc(number)) return {};
    return static_cast<int>(number);
}

std::optional<int> PlainInt(const Preferences::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) return *number;
    if (const auto* number = std::get_if<float>(&value)) return AsInt(*number);
    const auto number = ParseNumber<double>(std::get<std::string>(value));
    return number ? AsInt(*number) : std::nullopt;
}

// An int beyond 24 bits may be rounded here: 16777217 reads as 16777216. Text such as "inf" is
// refused.
std::optional<float> PlainFloat(const Preferences::Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return *number;
    if (const auto* number = std::get_if<int>(&value)) return static_cast<float>(*number);
    const auto number = ParseNumber<float>(std::get<std::string>(value));
    if (number && std::isfinite(*number)) return number;
    return {};
}

// A number where text is kept is no text written another way.
std::optional<std::string> PlainString(const Preferences::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::optional(*text) : std::nullopt;
}

std::string PlainText(const Preferences::Value& value) {
    return std::visit([](const auto& held) { return format("{}", held); }, value);
}

// The stored value read as the asked type; with none, the fallback, and a store with a value that is
// not plainly of that type is set aside first.
template <class T>
T Read(std::string_view key, std::optional<T> (*plain)(const Preferences::Value&), T fallback) {
    const auto found = Preferences::All().find(key);
    if (found == Preferences::All().end()) return fallback;
    if (const auto value = plain(found->second)) return *value;
    // This clears the table, so `found` must not be used after it.
    Preferences::SetAsideAsDamaged(key);
    return fallback;
}

}  // namespace

bool Preferences::Has(std::string_view key) { return All().contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) { return Read(key, PlainInt, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Read(key, PlainFloat, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Read<std::string>(key, PlainString, std::string(fallback));
}

void Preferences::SetAsideAsDamaged(std::string_view key) {
    const auto found = All().find(key);
    // The value is put into words before SetAside, which destroys the entry.
    const std::string held = found == All().end() ? "nothing" : format("'{}'", PlainText(found->second));
    Get().SetAside(format("holds {} under {}", held, key));
}

void Preferences::SetAside(const std::string& why) {
    Log("the preferences hold what no run stored: {}; play starts afresh", why);
    values_.clear();
}

// An equal value returns without a commit. Equality includes the type held, so replacing the int
// 13 by the float 13.0 is a change and is committed.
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
    // `value` may have been moved from by now, so the table's own copy is passed.
    self.Commit(key, entry->second);
}

void Preferences::SetKeeping(bool keeping, const std::string& reason) {
    // Raises the event only on the step from keeping to not keeping; repeated failures stay silent
    // until keeping has resumed. The flag is already changed when handlers run.
    if (std::exchange(keeping_, keeping) && !keeping) StoppedKeeping.Raise(reason);
}

}  // namespace engine
