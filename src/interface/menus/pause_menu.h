#pragma once

#include "core/game.h"

namespace game {

// The pause menu. It only announces itself: the level hub stops time and brings it back.
class MenuPanelScript final : public Component {
public:
    static inline Event<> MenuPanelOpenEvent;
    // Closing has begun.
    static inline Event<> MenuPanelCloseEvent;
    // The closing animation has ended.
    static inline Event<> MenuPanelClosedEvent;
};

// Presses a button when the game loses focus, which is how a level pauses itself.
class InvokeFocusLostButton final : public Component {
public:
    bool canInvoke = true;
};

}  // namespace game
