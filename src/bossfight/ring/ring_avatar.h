#pragma once

#include "core/game.h"

namespace game {

// The avatar of a ring fight. Its events carry its object, for the camera to follow.
class BF_Glitch final : public Component {
public:
    static inline Event<Object&> StartZoomHitEvent;
    static inline Event<Object&> EndZoomHitEvent;
    static inline Event<Object&> StartWinHitEvent;
    static inline Event<Object&> EndWinHitEvent;
    static inline Event<Object&> ShowSuperInCenterEvent;
};

}  // namespace game
