#pragma once

// Where the game sends a player who wants to rate it, share it or write to us: data/addresses.yaml.

#include "core/game.h"
#include "engine/data/files.h"

namespace game {

// Every address that the game asks for.
constexpr std::string_view kAddressNames[] = {"store", "support", "copy", "privacy", "terms"};

inline std::string ConfiguredAddress(std::string_view name) {
    return Shared<DataFiles>().Document("addresses").Required(name).Text();
}

// Refuses a file that lacks one, or holds one that nothing asks for.
inline void CheckAddresses() {
    for (const std::string_view name : kAddressNames) ConfiguredAddress(name);
    for (const auto& [key, value] : Shared<DataFiles>().Document("addresses").Entries()) {
        if (std::ranges::count(kAddressNames, key.Text()) == 0)
            key.Fail("nothing asks for the address '{}'", key.Text());
    }
}

}  // namespace game
