#pragma once

#include "core/game.h"

namespace game {

// Announces when the zoom panel frames the screen, so that whatever lies along the border can make way.
class ZoomPanelEvents final : public Component {
public:
    static inline Event<> StartZoom;
    static inline Event<> EndZoom;

    // Hidden while the panel is up.
    std::vector<Ref<Object>> DisableObjects;

    static void Describe(Schema<ZoomPanelEvents>& s);

    void StartZoom_();
    void EndZoom_();
};

}  // namespace game
