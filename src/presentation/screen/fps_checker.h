#pragma once

#include "core/game.h"

namespace game {

// Watches the frame rate and trades detail for speed on a device that cannot keep up. The choice is stored
// as "FastGraphics".
class FPSChecker final : public Component {
public:
    static inline Event<> FastGraphics;
    static inline Event<> GoodGraphics;
};

}  // namespace game
