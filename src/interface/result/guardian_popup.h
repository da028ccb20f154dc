#pragma once

#include "core/game.h"

namespace game {

// Opens the guardian's file: by itself on the win that completes it, and afterwards on request.
class ActivateGuardianPopup final : public Component {
public:
    Ref<Object> GuardianPopup;

    static void Describe(Schema<ActivateGuardianPopup>& s);

    void SetHaveNewAchievement(bool earned) { HaveNewAchievement = earned; }
    void ShowGuardianPopup();
    void ButtonShowGuardianPopup() { GuardianPopup->SetActive(true); }

private:
    bool HaveNewAchievement = false;
};

}  // namespace game
