#pragma once

// The services object that lives for the whole run: it starts analytics, measures play time and keeps the
// daily allowance of rewards. A scene opened on its own has none, so callers test Instance.

#include "core/game.h"

namespace game {

class SomeClass final : public Component {
public:
    static inline Ref<SomeClass> Instance;

    // Books the whole seconds since the last call.
    void AddPlayedTime();
    int RewardedVideoLeft() const;
};

}  // namespace game
