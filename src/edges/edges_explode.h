#pragma once

#include "core/game.h"

namespace game {

// The short burst where the avatar strikes a wall.
class EdgesExplode final : public Component {
public:
    void SetColor(Color color);
};

}  // namespace game
