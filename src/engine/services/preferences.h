// The player's progress and settings: integers, floats and strings under string keys, kept between
// runs. Reads come from memory; every write is committed at once, so there is nothing to flush. A
// missing key reads as the fallback. A value of another type than the one asked for reads as the number
// it plainly is (13 from the text "13" or from 13.0, 13.0 from 13); one that is not (13.7 or "ten" for
// an integer, any number for a text) is damage, and the store is set aside whole rather than written over.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/event.h"
#include "engine/services/service.h"

namespace engine {

class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Set(std::string_view key, Value value);

    static const Table& All() { return Get().values_; }

    // For a value that can be read but that no run of the game would have stored: the store is damaged.
    static void SetAsideAsDamaged(std::string_view key);

    // False while what is set may be lost with the run: the store cannot be written, or a value that it
    // refused has not been written since.
    static bool Keeping() { return Get().keeping_; }
    // Whether the store refuses writes because it may only be read, rather than for want of room.
    static bool ReadOnly() { return Get().readOnly_; }
    // The name that a damaged store was kept under as this one started afresh; empty if it was not.
    static const std::string& KeptAside() { return Get().keptAside_; }
    // Raised as keeping stops, with the reason in words.
    Event<std::string> StoppedKeeping;

protected:
    virtual void Commit(std::string_view /*key*/, const Value& /*value*/) {}
    // Keeps the damaged store apart where it can still be read, and goes on with an empty one.
    virtual void SetAside(const std::string& why);
    void SetKeeping(bool keeping, const std::string& reason = {});

    Table values_;
    bool readOnly_ = false;
    std::string keptAside_;

private:
    bool keeping_ = true;
};

}  // namespace engine
