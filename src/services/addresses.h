#pragma once

// Where the game sends a player who wants to rate it, share it or write to us: data/addresses.yaml.

#include "core/game.h"
#include "engine/data/files.h"

namespace game {

inline std::string ConfiguredAddress(std::string_view name) {
    return Shared<DataFiles>().Document("addresses").Required(name).Text();
}

}  // namespace game
