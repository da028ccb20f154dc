#pragma once

// The level's target, on the object tagged "CoreModule". It survives StartHitLeft counted hits and falls to
// the next; a loss gives its lives back.

#include "core/game.h"

namespace game {

class Core final : public Component {
public:
    // A hit that the core survived. HitLeft has already fallen.
    static inline Event<> CoreHitedEvent;

    int StartHitLeft = 1;
    int HitLeft = 0;

    int GetStartHitLeft() const { return StartHitLeft; }
    int GetHitLeft() const { return HitLeft; }

    // Takes a counted hit and tells whether it was the last.
    bool Hited();
};

}  // namespace game
