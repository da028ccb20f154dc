/*
 * Puts time and animation back to normal speed when the death panel opens and announces its
 * closing, while a separate component keeps a text in step with the scene's death count.
 */
#include "interface/level/death_panel.h"

#include "core/game_manager.h"

namespace game {
namespace {

// The deaths since the scene was loaded.
class DeathCount final : public Component {
public:
    Ref<Text> text;

    static void Describe(Schema<DeathCount>& s) { s.Field("text", &DeathCount::text).Required(); }

private:
    void OnEnable() override {
        Listen(GameManager::LoseEvent, &DeathCount::Refresh);
        // A loss that came while this was disabled went unheard, so the count is read again on
        // enabling.
        Refresh();
    }

    void Refresh() {
        if (GameManager::Instance) text->text = std::to_string(GameManager::Instance->GetDeathCount());
    }
};

const Registered<DeathPanel, DeathCount> types;

}  // namespace

void DeathPanel::Describe(Schema<DeathPanel>& s) {
    s.Field("animator", &DeathPanel::animator).Required();
    s.Hook("DisablePanel", &DeathPanel::DisablePanel);
    s.Hook("SetAnimatorsSpeed", &DeathPanel::SetAnimatorsSpeed);
}

void DeathPanel::OnEnable() {
    SetAnimatorsSpeed(1);
    Time::SetScale(1);
}

void DeathPanel::DisablePanel() {
    DeathPanelDasableEvent.Raise();
    Self().SetActive(false);
}

}  // namespace game
