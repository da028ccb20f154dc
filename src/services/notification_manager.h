#pragma once

// The reminder to come back and play. There is at most one: a new one replaces the old.

#include "core/game.h"

namespace game {

namespace NotificationManager {

void LocalNotification(std::string title, std::string body, DateTime triggerDate);
void NotificationOff();
// The usual reminder, a day from now, unless the player has switched reminders off.
void RemindTomorrow();

}  // namespace NotificationManager

}  // namespace game
