#pragma once

// The volume around a burning avatar, which destroys the modules that it passes through.

#include "core/game.h"

namespace game {

class FireTrigger final : public Component {
public:
    static inline Event<Object&> ModuleDestroyedEvent;
};

}  // namespace game
