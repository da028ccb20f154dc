#pragma once

#include "core/game.h"

namespace game {

// Announces the moments of the transition that leads from a won level to the next.
class NextLevelPanelEvents final : public Component {
public:
    // What is left of the level should leave the screen.
    static inline Event<> StartHideEvent;

    static void Describe(Schema<NextLevelPanelEvents>& s) { s.Hook("StartHide", StartHideEvent); }
};

}  // namespace game
