#pragma once

#include "core/game.h"

namespace game {

// The menu from which the player picks an ability in mid-flight.
class BonusePanel final : public Component {
public:
    // The opening animation has ended.
    static inline Event<> BonusePanelOpenedEvent;

    static void Describe(Schema<BonusePanel>& s);

    void BonuseMenuFade();

private:
    void OnFirstFrame() override;
};

// Hides the ability menu at the end of its fade. Play resumes only then.
class BonuseMenuDisableInAnimation final : public Component {
public:
    static inline Event<> BonuseMenuDisabledEvent;

    static void Describe(Schema<BonuseMenuDisableInAnimation>& s);

    void BonuseMenuDisable();
};

// The overview of abilities and their upgrades. Time stands still while it is shown.
class AbilitiesPanel final : public Component {
public:
    static inline Event<> AbilitiesPanelOpenedEvent;

    Ref<Text> LVL;

    static void Describe(Schema<AbilitiesPanel>& s);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
