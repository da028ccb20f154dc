#pragma once

// The hint line that shows where the avatar's next flight will take it.

#include "core/game.h"

namespace game {

class GlitchCoreTrajectory final : public Component {
public:
    void Show(Vec3 from, Vec3 to);
    void Hide();
};

}  // namespace game
