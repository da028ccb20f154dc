#pragma once

#include "core/game.h"

namespace game {

// A table of numbered sets of animator booleans, so that one call can cue many animators.
class SetAnimatorsBool final : public Component {
public:
    // A number past the table does nothing.
    void SetAnimatorsBool_(int set);
};

}  // namespace game
