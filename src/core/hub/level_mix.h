#pragma once

// Sound is muffled while the avatar is dead or the pause menu is open, and clears when play goes on.

#include "core/game.h"

namespace game {

inline constexpr float kMixBlendSeconds = 2;

inline void MuffleSound(float seconds = kMixBlendSeconds) { Mixer::BlendSnapshots(0, 1, seconds); }
inline void ClearSound() { Mixer::BlendSnapshots(1, 0, kMixBlendSeconds); }

}  // namespace game
