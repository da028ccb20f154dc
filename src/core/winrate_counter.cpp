#include "core/winrate_counter.h"

namespace game {

void StaticWinrateCounter::AddEndLevel() { Analytics::Get().AddToUserProperty("played_levels", 1); }
void StaticWinrateCounter::AddWin() { Analytics::Get().AddToUserProperty("won_levels", 1); }

namespace {

// The counter needs no object; this only gives scenes something to attach.
class StaticWinrateCounterComponent final : public Component {};

const Registered<StaticWinrateCounterComponent> types;

}  // namespace
}  // namespace game
