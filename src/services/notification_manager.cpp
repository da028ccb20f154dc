/*
 * Schedules and cancels the reminder that calls the player back after a day away.
 * EnableLocalNotification schedules the first one and stores a flag; from then on Logo replaces
 * the pending reminder whenever its scene starts. Both go through RemindTomorrow, which respects
 * the player's setting.
 */
#include "services/notification_manager.h"

#include "core/localisation/localize_text.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"

namespace game {

using Settings = UpgradeManager::AdditionalUpgrades;

void NotificationManager::LocalNotification(std::string title, std::string body, DateTime triggerDate) {
    Reminders::Get().Schedule({std::move(title), std::move(body), triggerDate});
}

void NotificationManager::NotificationOff() { Reminders::Get().CancelAll(); }

void NotificationManager::RemindTomorrow() {
    // The setting is checked only when scheduling. A reminder already pending stays until
    // NotificationOff cancels it.
    if (UpgradeManager::GetAdditionalUpgradeFlag(Settings::NotificationOff)) return;
    LocalNotification("CALVORINTH", LocalizeText::GetText("Interface", "Notifications", "LocalNotification"),
                      Calendar::Now() + std::chrono::days(1));
}

namespace {

constexpr std::string_view kCanStartLocalNotification = "CanStartLocalNotification";

// Reminders begin once the player has come as far as this.
class EnableLocalNotification final : public Component {
    // Schedules at once, because Logo skipped it while the flag was still unset.
    void OnFirstFrame() override {
        NotificationManager::RemindTomorrow();
        LoadSave::SaveInt(kCanStartLocalNotification, 1);
    }
};

// Puts the reminder off at every start, so that it comes only after a day without play.
class Logo final : public Component {
    void OnFirstFrame() override {
        // Must come first: cancelling after scheduling would remove the new reminder too.
        NotificationManager::NotificationOff();
        if (LoadSave::LoadInt(kCanStartLocalNotification) != 0) NotificationManager::RemindTomorrow();
    }
};

class AvailableNotify final : public Component {
public:
    static void Describe(Schema<AvailableNotify>& s) {
        s.Hook("Available",
               [] { UpgradeManager::SetAdditionalUpgradesVector(Settings::NotifyAvailable, true); });
    }
};

const Registered<EnableLocalNotification, Logo, AvailableNotify> types;

}  // namespace
}  // namespace game
