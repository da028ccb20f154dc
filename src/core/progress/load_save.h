#pragma once

// The game's narrow door to the preference store: a missing key reads 0 and every write lasts at once.
// Keys that several parts of the game share are named here; saved games depend on their spelling.

#include "core/game.h"

namespace game {

namespace Keys {

// Build indices: the furthest scene the player may enter, and the one where play continues.
inline constexpr std::string_view kUnlokcedLevel = "UnlokcedLevel";
inline constexpr std::string_view kCurrentLevelMap = "CurrentLevelMap";
// Whether each key of the level was already held when it was entered.
inline constexpr std::array<std::string_view, 3> kDiscoverie = {"Discoverie0", "Discoverie1", "Discoverie2"};

inline constexpr std::string_view kAllDeathCount = "AllDeathCount";
inline constexpr std::string_view kCoreHacked = "CoreHacked";
inline constexpr std::string_view kModulDestroyedCount = "ModulDestroyedCount";
inline constexpr std::string_view kNeuroCount = "NeuroCount";
inline constexpr std::string_view kSwitchCount = "SwitchCount";
inline constexpr std::string_view kPoints = "Points";
inline constexpr std::string_view kPlayedTime = "played_time";

inline constexpr std::string_view kUnitPrincess = "UnitPrincess";
inline constexpr std::string_view kBecomePartForm = "BecomePartForm";
inline constexpr std::string_view kFastGraphics = "FastGraphics";

}  // namespace Keys

namespace LoadSave {

inline int LoadInt(std::string_view name) { return Preferences::GetInt(name); }
inline void SaveInt(std::string_view name, int value) { Preferences::SetInt(name, value); }
inline float LoadFloat(std::string_view name) { return Preferences::GetFloat(name); }
inline void SaveFloat(std::string_view name, float value) { Preferences::SetFloat(name, value); }

// Stops at the integer's limits rather than wrapping over to the other sign.
int SaturatedSum(int a, int b);
// Adds to a counter and returns its new value.
int AddInt(std::string_view name, int amount = 1);
// Stores the value if it is higher than the stored one, and tells whether it was.
bool RaiseInt(std::string_view name, int value);
// Makes a scene the one where play continues, and unlocks it.
void ContinueAt(int sceneIndex);

}  // namespace LoadSave

}  // namespace game
