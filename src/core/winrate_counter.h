#pragma once

// Counts attempts and wins among the player's analytics properties, for levels and fights alike.

#include "core/game.h"

namespace game {

namespace StaticWinrateCounter {

void AddEndLevel();
void AddWin();

}  // namespace StaticWinrateCounter

}  // namespace game
