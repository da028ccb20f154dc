/*
 * Keeps experience and level in the preference store with no copy in memory, so each read sees the
 * last write, and LVLup and Reset both start a level through BeginLevel, which also reports it to
 * analytics.
 */
#include "core/progress/exp_manager.h"

#include "core/progress/load_save.h"

namespace game::ExpManager {
namespace {

constexpr std::string_view kRecEXP = "RecEXP";
constexpr std::string_view kCurEXP = "CurEXP";
constexpr std::string_view kCurLVL = "CurLVL";

void BeginLevel(int level, float recEXP) {
    LoadSave::SaveInt(kCurLVL, level);
    SetCurEXP(0);
    SetRecEXP(recEXP);
    Analytics::Get().SetUserProperty("player_level", level);
}

}  // namespace

float GetRecExp() { return LoadSave::LoadFloat(kRecEXP); }
void SetRecEXP(float exp) { LoadSave::SaveFloat(kRecEXP, exp); }
void AddRecEXP(float exp) { SetRecEXP(GetRecExp() + exp); }

int GetCurExp() { return LoadSave::LoadInt(kCurEXP); }
void SetCurEXP(int exp) { LoadSave::SaveInt(kCurEXP, exp); }
void AddCurEXP(int exp) { LoadSave::AddInt(kCurEXP, exp); }

int GetCurLVL() { return LoadSave::LoadInt(kCurLVL); }

int LVLup(float newRecEXP) {
    // Saturated, so a level at the integer's maximum stays there instead of turning negative.
    const int level = LoadSave::SaturatedSum(GetCurLVL(), 1);
    BeginLevel(level, newRecEXP);
    return level;
}

void Reset() { BeginLevel(0, 0); }

}  // namespace game::ExpManager
