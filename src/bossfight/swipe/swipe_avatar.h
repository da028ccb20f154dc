#pragma once

#include "core/game.h"

namespace game {

// The avatar of a swipe fight. Its events carry its object, for the camera to follow.
class GlitchBossFight final : public Component {
public:
    static inline Event<Object&> StartSimpleHitEvent;
    static inline Event<Object&> EndSimpleHitEvent;
    static inline Event<Object&> StartWinHitEvent;
    static inline Event<Object&> EndWinHitEvent;
};

}  // namespace game
