#pragma once

#include "core/game.h"

namespace game {

// The simpler avatar that the tutorial scene flies in place of the real one.
class GlitchTutorial final : public Component {
public:
    static inline Event<> HitCoreEvent;
};

}  // namespace game
