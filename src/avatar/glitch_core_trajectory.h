#pragma once

// The hint line that shows where the avatar's next flight will take it: to the core, or to the lethal thing
// that a spring has aimed it at.

#include "core/game.h"

namespace game {

class GlitchCoreTrajectory final : public Component {
public:
    Ref<Particles> PS;
    Ref<Line> LR;
    Ref<Animator> GlitchCircle, CoreCircle;  // at its two ends
    bool bShowCoreTrajectory = true;
    bool bShowKillTrajectory = false;

    static void Describe(Schema<GlitchCoreTrajectory>& s);

    void Show(Vec3 from, Vec3 to);
    void Hide();

private:
    void OnEnable() override;
};

}  // namespace game
