#pragma once

// Tables of what a remote control would do on a screen. Scenes may carry them and switch them on and off,
// but no device feeds them.

#include "core/game.h"

namespace game {

// The buttons of one screen.
class AppleTVEvents final : public Component {};

// The focus order of one menu.
class AppleTVInerfaceEvent final : public Component {};

}  // namespace game
