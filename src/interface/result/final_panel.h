#pragma once

#include "core/game.h"

namespace game {

// The result of a won level: it counts up the experience earned, and shows the keys and any level-ups.
class FinalPanel final : public Component {
public:
    // The experience needed to pass that player level.
    static int GetExp(int lvl);
};

}  // namespace game
