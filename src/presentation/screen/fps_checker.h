#pragma once

#include "core/game.h"

namespace game {

// Watches the frame rate and trades detail for speed on a device that cannot keep up. The choice is stored
// as "FastGraphics": later scenes no longer measure, and simply leave their decorations out.
class FPSChecker final : public Component {
public:
    static inline Event<> FastGraphics;
    static inline Event<> GoodGraphics;

    std::vector<Ref<Object>> FastGraphicDisableObjects;

    static void Describe(Schema<FPSChecker>& s);

    void DisableFastGraphicDisableObjects();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Routine Measure();
    void SwitchToFastGraphics();

    bool goodFPS = true;
};

}  // namespace game
