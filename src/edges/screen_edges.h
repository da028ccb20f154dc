#pragma once

#include "core/game.h"

namespace game {

// The walls around the screen. They bounce the avatar back except at their gaps, and slide along the border
// as the player swipes.
class ScreenEdges final : public Component {
public:
    // While set, the walls thin out and their gaps close.
    bool FadeEdgesFlag = true;
    // Whether the pieces that cap each wall are shown.
    bool bShowElements = true;
};

}  // namespace game
