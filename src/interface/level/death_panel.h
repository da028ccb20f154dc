#pragma once

#include "core/game.h"

namespace game {

// The panel between a death and the next attempt, in levels and boss fights alike. Showing its object opens
// it, and it hides itself.
class DeathPanel final : public Component {
public:
    // The panel is closing: the next attempt may begin.
    static inline Event<> DeathPanelDasableEvent;
};

}  // namespace game
