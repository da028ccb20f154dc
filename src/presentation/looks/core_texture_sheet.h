#pragma once

#include "core/game.h"

namespace game {

// Steps the core's symbol through the cells of a picture sheet.
class CoreTextureAnimatedTextureExtendedUV final : public Component {
public:
    // How many cells take part, from the next step on.
    void SetTotalCells(int count);
};

}  // namespace game
