#pragma once

#include "core/game.h"

namespace game {

// An emitter whose beam can be brought onto the core. A core-laser level is won by holding enough beams
// there at once. Every event carries the emitter.
class CoreLaserModule final : public Component {
public:
    static inline Event<CoreLaserModule&> ActivateLaserEvent;
    static inline Event<CoreLaserModule&> DeactivateLaserEvent;
    // The beam has landed on the core.
    static inline Event<CoreLaserModule&> StartHitLaserModuleCoreEvent;
    // The emitter now counts as holding the core.
    static inline Event<CoreLaserModule&> ActivateLaserModuleCoreEvent;
    // The beam has left the core or gone out.
    static inline Event<CoreLaserModule&> EndHitLaserModuleCoreEvent;
};

}  // namespace game
