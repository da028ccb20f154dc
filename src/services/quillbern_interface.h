#pragma once

// The hidden test panel. Its commands reach a level through these events.

#include "core/game.h"

namespace game {

class QuillbernInterface final : public Component {
public:
    static inline Event<> WinEvent;
    static inline Event<> LoseEvent;
};

}  // namespace game
