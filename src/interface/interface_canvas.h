#pragma once

#include "core/game.h"

namespace game {

// The hub of a level's interface. It owns the in-centre button with its adrenaline meter and the ability
// buttons, shows the panels that go with each state of the level, and tells the rest of the game what the
// player pressed.
class InterfaceCanvas final : public Component {
public:
    // The plain command to stop and fly at the core.
    static inline Event<> InCenterEvent;
    // The adrenaline meter is full.
    static inline Event<> RedySuperInCenterEvent;
    // The button went down with a full meter.
    static inline Event<> StartLoadSuperInCenterEvent;
    // Let go after a complete load: the super strike is released.
    static inline Event<> EndLoadSuperInCenterEvent;
    // The load was given up before it was complete.
    static inline Event<> ExitLoadSuperInCenterEvent;

    static inline Event<> OpenBonuseMenuEvent;
    static inline Event<> CloseBonuseMenuEvent;
    static inline Event<> ShareScreenEvent;
    static inline Event<> NextLevelEvent;

    // An ability is fired.
    static inline Event<> ElectricBonuseEvent;
    static inline Event<> CloneGlitchBonuseEvent;
    static inline Event<> InformationBonuseEvent;
    static inline Event<> FireBonuseEvent;
    static inline Event<> CrazyBonuseEvent;
    static inline Event<> SuperBonuseEvent;

    // An ability can be used again.
    static inline Event<> RedyElectricBonuseEvent;
    static inline Event<> RedyCloneGlitchBonuseEvent;
    static inline Event<> RedyInformationBonuseEvent;
    static inline Event<> RedyFireBonuseEvent;
    static inline Event<> RedyCrazyBonuseEvent;
    static inline Event<> RedySuperBonuseEvent;

    // Demonstrations give the player's commands through these.
    void OnInCenter();
    void OnElectricBonuse();
    void OnCloneGlitchBonuse();
    void OnInformationBonuse();
    void OnFireBonuse();
    void OnCrazyBonuse();
    void OnSuperBonuse();

    // Opens the ability menu.
    void OpenedBonuseMenu();

    // From start to end, hits do not feed the meter and only the tutorial does.
    void AdrenalineTutorialStart();
    void AdrenalineTutorialAddPoint(float points);
    void AdrenalineTutorialEnd();
};

}  // namespace game
