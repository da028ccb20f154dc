#pragma once

// Where components send lines meant for a developer. The game keeps none of them.

#include "core/game.h"

namespace game {

class DebugString final : public Component {
public:
    static void AddText(std::string_view /*line*/) {}
};

}  // namespace game
