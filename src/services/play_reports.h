#pragma once

// What the senders of analytics have in common. Events and user properties go straight to the engine's
// service:
//
//     Analytics::Get().Send("Level_Restart", {{"Level", hub.GetAnaliticLevelNumber()}});
//     Analytics::Get().AddToUserProperty("won_levels", 1);
//
// Events are Capitalised_Words and user properties lower_case_words. "Level" is always the analytics number.

#include "core/game.h"

namespace game {

// Sends a step of the tutorial funnel, once per player and never after a later step.
void SendTutorialStep(int step, std::string eventName);

// Whether the player has already got beyond this scene.
bool IsScenePassed();

// "normal" or "hard".
std::string DifficultyName();

}  // namespace game
