#pragma once

#include "core/game.h"

namespace game {

class AbilityButton;
class PlaySound;

// The hub of a level's interface. It owns the in-centre button with its adrenaline meter and the ability
// buttons, shows the panels that go with each state of the level, and tells the rest of the game what the
// player pressed.
class InterfaceCanvas final : public Component {
public:
    // The abilities in the order of their priority on the open button. Saved games hold these numbers.
    enum class EnumBonuses { El, Cl, In, Fi, Cr, Su };
    friend constexpr auto NamesOf(EnumBonuses) { return "El Cl In Fi Cr Su"; }
    static constexpr int kAbilityCount = 6;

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

    static void Describe(Schema<InterfaceCanvas>& s);

    // Demonstrations give the player's commands through these. No cooldown follows.
    void OnInCenter();
    static void OnElectricBonuse() { Fire(EnumBonuses::El); }
    static void OnCloneGlitchBonuse() { Fire(EnumBonuses::Cl); }
    static void OnInformationBonuse() { Fire(EnumBonuses::In); }
    static void OnFireBonuse() { Fire(EnumBonuses::Fi); }
    static void OnCrazyBonuse() { Fire(EnumBonuses::Cr); }
    static void OnSuperBonuse() { Fire(EnumBonuses::Su); }

    void InCenterButtonDown();
    // The release.
    void InCenterButtonPressed();
    void InCenterButtonExit();
    // The next press with a full meter gives the super strike, however long it is held.
    void SetEnyPressInCenterButtonstartSuperHit() { EnyPressInCenterButtonstartSuperHit = true; }

    // Opens the ability menu.
    void OpenedBonuseMenu();
    // Fires the ability and starts its cooldown.
    void Press(EnumBonuses bonus);
    void ResetAllCoolDowns();

    // From start to end, hits do not feed the meter and only the tutorial does.
    void AdrenalineTutorialStart() { bAdrenaline = false; }
    void AdrenalineTutorialAddPoint(float points);
    void AdrenalineTutorialEnd() { bAdrenaline = true; }

    void NextLevel();

private:
    // How the open button shows an ability.
    struct AbilityLook {
        Asset<Picture> Icon;
        Color Tint;
        Color Glow;

        static void Describe(Schema<AbilityLook>& s);
    };

    struct Ability {
        bool access = true;
        bool charging = false;
        RoutineHandle cooldown;
        // Those that fire it, in whichever menu.
        std::vector<Ref<AbilityButton>> buttons;
    };

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // interface_canvas.cpp
    // The landscape layout while the screen is at least 4:3, and the upright one, as the data has it, below.
    void FitToScreen();
    void KeepUpright();
    std::vector<Object*> WheelFaces() const;
    void LayOutForLandscape();
    void OnLounch();
    void OnRun();
    void OnDied();
    void OnWin();
    void OnAttemptOver();
    void HideControls();
    void OfferEasierGame();
    void OfferAbilitiesTutorial();
    Object& ResultPanel() const;
    Routine InitializePanel();

    // level/canvas_in_center.cpp
    static void DescribeInCenter(Schema<InterfaceCanvas>& s);
    void ListenForInCenter();
    void SetUpInCenter();
    void Command(Event<>& command);
    Routine WaitClickBerserk(float delay);
    Routine ReleaseByItself();
    bool IsMeterFull() const { return Filled >= 1; }
    void AddBerserkPoint(int points);
    void ShowMeter();
    void ShowMeterReadiness();
    void SlideInCenter(Vec3 target);

    // level/canvas_abilities.cpp
    static void DescribeAbilities(Schema<InterfaceCanvas>& s);
    static void Fire(EnumBonuses bonus);
    Ability& StateOf(EnumBonuses bonus) { return abilities[static_cast<size_t>(bonus)]; }
    void SetUpAbilities();
    void UseLastBonuse();
    Routine Charge(EnumBonuses bonus);
    bool IsChargeVisible() const;
    void ShowCharge(EnumBonuses bonus, float share);
    void MakeReady(EnumBonuses bonus);
    void CheckClonesAndActiveBonuse();
    Routine ChekClonesNum();
    std::optional<EnumBonuses> FirstCharging() const;
    void CheckCooldown();
    void GlowOpenBonuseMenuButton(EnumBonuses bonus);
    Routine Glow(AbilityLook look);

    Ref<Object> startZone, AttackText, AimingButton, AchievementProgress, SelectDifficulty, MenuPanel;
    Ref<Object> DeathPanelGO, Ressurection, DisableLasers, DisableLasersTitle;
    Ref<Object> FinalPanel, FinalPanelTutorial, NextLevelPanel;
    Ref<Object> LeftLinrBonusePanel, RightLinrBonusePanel, LineAncorCloseBonusePanelButton;
    Ref<Widget> InCenterObjectCantainer, BonusesPanelPanel, ShareScreenButton, CloseBonusePanelButton;

    Ref<Object> InCenter, Crcl, Adrenaline;
    Ref<Image> InCenterButton, AdrenalineCircle;
    Ref<Animator> AnimatorInCenter, AdrenalineAnimator, InnerCirclAnimator;
    Ref<PlaySound> playSound;
    int PointsToActiveBerserk = 100;
    // 1 or more is a full meter.
    float Filled = 0;
    bool bAdrenaline = false;
    bool bCanGetAdrenaline = true;
    bool bInCenterPressed = false;
    // The super strike is armed.
    bool bBerserk = false;
    bool EnyPressInCenterButtonstartSuperHit = false;
    Vec3 StartPosInCenter = kZero;
    RoutineHandle IEWaitClickBerserk, IELerpfillAmount, IEnumeratorInCenter;

    Ref<Object> BonusesPanel, TVOSBonusesPanel, AbilitiesPanel, AbilitiesPanelTutorial, CloneDiedPanel;
    Ref<Widget> OpenBonuseMenuButton;
    Ref<Image> OpenBonuseCircle, OpenBonuseGlow, OpenBonuseImage;
    Ref<AbilityButton> AbPanelAdrenalineButton;
    Ref<PlaySound> BonuseMenuPlaySound;
    std::array<AbilityLook, kAbilityCount> AbilityLooks;
    // The open button's icon while nothing charges.
    Asset<Picture> Points;
    Color NormalColor, ActiveAbilitieTitle, DeactiveAbilitieTitle;
    Vec3 NormalScale = kOne, ImageScale{1.25f}, CircleScale{1.25f};
    std::array<Ability, kAbilityCount> abilities;
    bool bAllUnlock = false;
    bool CanResetAllCoolDowns = true;
    bool CloneGlitchDiedAfterCloneBonus = true;
    RoutineHandle IEGlowOpenBonuseMenuButton_;
    // Each puts back a piece of the upright layout.
    std::vector<std::function<void()>> upright;
    bool landscape = false;
};

}  // namespace game
