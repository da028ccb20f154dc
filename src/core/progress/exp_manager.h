#pragma once

// The player's stored experience. An attempt collects RecEXP; the result panel pours that into CurEXP,
// the way toward the next player level.

#include "core/game.h"

namespace game {

namespace ExpManager {

inline constexpr float RegularModulecost = 1;
inline constexpr float StrengthenedModuleCost = 1;
inline constexpr float IndestructibleModuleCost = 2;
inline constexpr float ReturnSecureModuleCost = 10;
inline constexpr float SpringModuleCost = 10;
inline constexpr float GrowingModuleCost = 10;
inline constexpr float BlackHoleModuleCost = 10;
inline constexpr float GravityModuleCost = 10;
inline constexpr float PortalModuleCost = 10;
inline constexpr float LaserFieldModuleCost = 10;
inline constexpr float LaserRayModuleCost = 10;
inline constexpr float SwitcherModuleCost = 10;
inline constexpr float ChangingModuleCost = 10;
inline constexpr float CoreLaserModuleCost = 10;
inline constexpr float IndestructibleLaserModuleCost = 10;
inline constexpr float LaserMatherModuleCostCost = 10;
inline constexpr float CoreModuleCost = 10;
inline constexpr float AchievementCost = 40;

float GetRecExp();
void SetRecEXP(float exp);
void AddRecEXP(float exp);

int GetCurExp();
void SetCurEXP(int exp);
void AddCurEXP(int exp);

int GetCurLVL();
// Begins the next player level with this much still to pour, and returns that level.
int LVLup(float newRecEXP);
void Reset();

}  // namespace ExpManager

}  // namespace game
