#pragma once

// What every game file starts from: the engine's names, and the layers that code and data agree on.

#include "engine/engine.h"

namespace game {

using namespace engine;

// The numbers of data/project.yaml.
namespace Layers {

inline constexpr int kNearCore = 2;
inline constexpr int kSecondBody = 9;
inline constexpr int kEdges = 11;
inline constexpr int kAvatar = 12;
inline constexpr int kCore = 13;
inline constexpr int kRegular = 14;
inline constexpr int kStrengthened = 15;
inline constexpr int kIndestructible = 16;
inline constexpr int kTrick = 17;
inline constexpr int kLethal = 20;
inline constexpr int kHarmlessLaser = 24;
inline constexpr int kRegenerating = 25;
inline constexpr int kMapButton = 26;

inline constexpr LayerMask kForm = LayerMask::Of(kCore, kRegular, kStrengthened, kIndestructible, kTrick);
inline constexpr LayerMask kFormAndBeams{kForm.bits | LayerMask::Of(kHarmlessLaser).bits};

}  // namespace Layers
}  // namespace game
