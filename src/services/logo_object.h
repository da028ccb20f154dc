#pragma once

// The way out of the logo scene: it fades to black, then sends a new player to the opening, a beginner to
// the level reached and anyone else to the menu.

#include "core/game.h"

namespace game {

class Logo_object final : public Component {
public:
    static inline Event<> NextLevelEvent;  // the fade has begun

    // Only the first call counts.
    void NextLevel();
};

}  // namespace game
