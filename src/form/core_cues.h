#pragma once

// Moments in the core's animations that the rest of a scene waits for.

#include "core/game.h"

namespace game {

class SomeCoreEvent final : public Component {
public:
    static inline Event<> CoreEvent;  // one pulse of the core
};

// Watches the locks around the last core.
class CheckFinalCoreLevelAnimations final : public Component {
public:
    static inline Event<> FinalHitEvent;  // all are open; at most once an attempt
};

}  // namespace game
