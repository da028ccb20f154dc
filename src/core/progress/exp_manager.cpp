#include "core/progress/exp_manager.h"

#include "core/progress/load_save.h"

namespace game::ExpManager {
namespace {

constexpr std::string_view kRecEXP = "RecEXP";
constexpr std::string_view kCurEXP = "CurEXP";
constexpr std::string_view kCurLVL = "CurLVL";

// Far beyond any real player, and the experience it takes still fits an integer.
constexpr int kHighestLevel = 80;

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

int GetCurExp() { return std::max(LoadSave::LoadInt(kCurEXP), 0); }
void SetCurEXP(int exp) { LoadSave::SaveInt(kCurEXP, exp); }
void AddCurEXP(int exp) { LoadSave::AddInt(kCurEXP, exp); }

int GetCurLVL() { return std::clamp(LoadSave::LoadInt(kCurLVL), 0, kHighestLevel); }

int LVLup(float newRecEXP) {
    const int level = GetCurLVL() + 1;
    BeginLevel(level, newRecEXP);
    return level;
}

void Reset() { BeginLevel(0, 0); }

}  // namespace game::ExpManager
