#pragma once

#include "core/game.h"

namespace game {

// Eases its object back to its parent's origin on request, like a stick that is let go.
class PublicReturnToLocalCenter final : public Component {
public:
    void ReturnToLocalCenter();
};

}  // namespace game
