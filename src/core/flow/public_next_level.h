#pragma once

// The way out of a scene: picture and sound fade to black, time returns to normal and the next scene loads.
// The fade runs in real time, so it works from a paused menu. Only a component's first request counts.

#include "core/game.h"

namespace game {

class PublicNextLevel final : public Component {
public:
    // The fade has begun. Not raised by a component that has no overlay to fade.
    static inline Event<> NextLevelEvent;

    void NextLevel();
    void ReloadLevel();
    void LoadMap();
    // The menu of the chapter played last.
    void LoadMainMenu();
};

}  // namespace game
