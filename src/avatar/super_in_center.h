#pragma once

// The super strike: while time stands almost still, a swarm of pseudo-avatars tears through the form.

#include "core/game.h"

namespace game {

class SuperInCenter final : public Component {
public:
    static inline Event<> SuperInCenterEndEvent;
};

// One of the swarm.
class PseudoGlitch final : public Component {
public:
    static inline Event<> HitEvent;
};

}  // namespace game
