#pragma once

#include "core/game.h"

namespace game {

// A state behaviour that announces a text of its own whenever its state is entered.
class StartAnimatorEvent final {
public:
    static inline Event<const std::string&> AnimatorEvent;
};

}  // namespace game
