#pragma once

#include "core/game.h"

namespace game {

// Lets the in-centre button take touches again when its animation says that it has recovered.
class InCenterRedy final : public Component {
public:
    static inline Event<> InCenterRedyEvent;
};

}  // namespace game
