#pragma once

// The form of modules around the core. It keeps the table of its modules, answers the avatar's hits and
// abilities, puts itself back together after a loss and clears away on a win.

#include "core/game.h"

namespace game {

class CenterForm final : public Component {
public:
    static inline Event<Object&> ModuleRegeneratedEvent;
    static inline Event<> FormCollapseEvent;           // at the collapse's widest
    static inline Event<int> AddBerserkPointsEvent;    // the modules that a blast or a chain has struck
    static inline Event<float> StartRotateSoundEvent;  // every frame of a turn, with that frame's degrees
    static inline Event<float> EndRotateSoundEvent;

    void RestartForm();
};

}  // namespace game
