#pragma once

#include "core/game.h"

namespace game {

// The camera that shows the field. It closes in on the avatar and frames the slow-motion shots.
class MainCamera final : public Component {
public:
    static inline Event<> StartZoom;
    static inline Event<> EndZoom;

    // The view's size against its size at the start: 1 at rest, less when zoomed in.
    float GetZoom() const;
};

}  // namespace game
