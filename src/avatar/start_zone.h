#pragma once

// The launch pad, where every attempt begins. A press puts the avatar under the finger, a drag aims, and the
// release sends it toward the finger. The pad then hides itself until the interface shows it again.

#include "core/game.h"

namespace game {

class StartZone final : public Component {
public:
    static inline Event<> GlitchStartLounchEvent;  // the press
    static inline Event<> GlitchLounchedEvent;     // the release, just before the avatar has its velocity
};

}  // namespace game
