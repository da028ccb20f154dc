#pragma once

// A cell that holds the ring fight's avatar, so that it can neither step nor shoot, until the cell's own
// animation releases it or the cell is hidden.

#include "core/game.h"

namespace game {

class CellRotatorBF final : public Component {
public:
    static inline Event<> GlitchCatchedEvent;
    static inline Event<> GlitchReleasedEvent;

    Ref<Animator> CellPointAnimator;

    static void Describe(Schema<CellRotatorBF>& s);

    void GlichCatched();
    void GlitchReleased();

private:
    void OnDisable() override { GlitchReleased(); }

    bool bCathed = false;
};

}  // namespace game
