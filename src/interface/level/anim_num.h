#pragma once

// Panels that come and go many times are driven by one integer, "AnimNum". They stay active once hidden.

#include "core/game.h"

namespace game {

inline void ShowPanel(Animator& panel) {
    panel.Self().SetActive(true);
    panel.SetInt("AnimNum", 0);
}

inline void HidePanel(Animator& panel) { panel.SetInt("AnimNum", 1); }

}  // namespace game
