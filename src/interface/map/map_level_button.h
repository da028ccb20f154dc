#pragma once

#include "core/game.h"

namespace game {

// One level's point on the map. It stays locked until the player has come that far.
class MapLevelButton final : public Component {
public:
    // An unlocked level was chosen; carries its scene index.
    static inline Event<int> LoadLVLEvent;
};

}  // namespace game
