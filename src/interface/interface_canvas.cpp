/*
 * Carries the level's interface through the stages of an attempt. OnEnable ties game events to
 * handlers: a launch wakes the start zone, a run shows the controls, and a death, a change of form
 * or a win puts them away. OnFirstFrame opens what the scene calls for, then records the upright
 * layout before fitting the screen, because those records are the way back from landscape. The end
 * of one attempt speaks to the start of the next through flags such as CanResetAllCoolDowns, which
 * OnAttemptOver sets and OnRun uses up.
 */
#include "interface/interface_canvas.h"

#include "avatar/start_zone.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/scene_name.h"
#include "form/switch_forms.h"
#include "interface/level/abilities.h"
#include "interface/level/ability_panels.h"
#include "interface/level/death_panel.h"
#include "interface/menus/pause_menu.h"

namespace game {
namespace {

// OnFirstFrame binds this axis to a key and OnFrame reads it, so both must use the same name.
constexpr std::string_view kLastAbilityAxis = "UseLastBonuse";
constexpr std::string_view kAbilitiesTutorialKey = "AbilitiesPanelTutorial";
// The tutorial needs an unlocked level above this one: 20 is still too early, 21 is enough.
constexpr int LVLAbilitiesPanelTutorial = 20;

constexpr std::array<std::string_view, 3> kFirstLevels{"OracleV.0.1.", "OracleV.0.2.", "OracleV.0.3."};
constexpr std::array<std::string_view, 3> kScenesWithoutKeys{"Tutorial", "OracleReborn", "Cage"};
// Exact death counts, not thresholds: the 6th death brings the offer, the 7th does not.
constexpr std::array kDeathsThatOfferNormal{3, 6, 12, 24};

// On a wide screen the controls gather under the right thumb. These are measured from that corner. They go
// there only where the field leaves them room beside it: a squarer screen keeps the upright layout inside its
// field, as an upright tablet does, instead of putting them over the field's wall.
constexpr float kLandscapeAspect = 4.0f / 3;
constexpr Vec2 kCorner{1, 0};
constexpr Vec2 kWideInCenter{-220, 866};
constexpr Vec2 kWideOpenButton{-458, 180.3f};
constexpr Vec2 kWideMenu{-249, 249};
constexpr Vec2 kWideShareButton{-90, 595};
constexpr Vec2 kWideCloseButton{-595, 90};
constexpr Vec2 kWideButtonSize{150, 150};
constexpr float kWideMenuTurn = 45;
constexpr float kWideCloseLineTurn = -90;

// Both anchors sit on one point, so the position is an offset from the corner. It is set last
// because it is measured from the anchors.
void MoveToCorner(Widget& widget, Vec2 at) {
    widget.SetAnchors({kCorner, kCorner});
    widget.SetAt(at);
}

// Accepts null, so that handlers can pass the optional fields of Describe without a test of their
// own.
void SetShown(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

const Registered<InterfaceCanvas> types;

}  // namespace

void InterfaceCanvas::Describe(Schema<InterfaceCanvas>& s) {
    using C = InterfaceCanvas;
    // Fields marked Required are used below without a null check. The others may be left empty in
    // the data, so any new use of them needs a test or SetShown.
    s.Field("startZone", &C::startZone);
    s.Field("AttackText", &C::AttackText).Required();
    s.Field("AimingButton", &C::AimingButton);
    s.Field("AchievementProgress", &C::AchievementProgress).Required();
    s.Field("SelectDifficulty", &C::SelectDifficulty).Required();
    s.Field("MenuPanel", &C::MenuPanel);
    s.Field("DeathPanelGO", &C::DeathPanelGO).Required();
    s.Field("Ressurection", &C::Ressurection);
    s.Field("DisableLasers", &C::DisableLasers);
    s.Field("DisableLasersTitle", &C::DisableLasersTitle);
    s.Field("FinalPanel", &C::FinalPanel).Required();
    s.Field("FinalPanelTutorial", &C::FinalPanelTutorial).Required();
    s.Field("NextLevelPanel", &C::NextLevelPanel).Required().LeadsOn();

    s.Field("InCenterObjectCantainer", &C::InCenterObjectCantainer).Required();
    s.Field("BonusesPanelPanel", &C::BonusesPanelPanel).Required();
    s.Field("ShareScreenButton", &C::ShareScreenButton).Required();
    s.Field("CloseBonusePanelButton", &C::CloseBonusePanelButton).Required();
    s.Field("LeftLinrBonusePanel", &C::LeftLinrBonusePanel);
    s.Field("RightLinrBonusePanel", &C::RightLinrBonusePanel);
    s.Field("LineAncorCloseBonusePanelButton", &C::LineAncorCloseBonusePanelButton);

    s.Hook("NextLevel", &C::NextLevel).LeadsOn();  // through its NextLevelPanel
    s.Hook("ShareScreenButtonPressed", ShareScreenEvent);
    s.Hook("InitializePanel", &C::InitializePanel);
    DescribeInCenter(s);
    DescribeAbilities(s);
}

void InterfaceCanvas::OnEnable() {
    Listen(GameManager::LounchEvent, &InterfaceCanvas::OnLounch);
    Listen(GameManager::RunEvent, &InterfaceCanvas::OnRun);
    Listen(GameManager::WinEvent, &InterfaceCanvas::OnWin);
    Listen(Vureru::GlitchDiedEvent, &InterfaceCanvas::OnDied);
    // A change of form ends the attempt without a death: the controls go and a cooldown reset is
    // requested, but no death panel opens and no loss is reported.
    Listen(SwitchForms::FormSwitchedEvent, &InterfaceCanvas::OnAttemptOver);
    Listen(DeathPanel::DeathPanelDasableEvent, &InterfaceCanvas::OfferEasierGame);
    Listen(StartZone::GlitchLounchedEvent, &InterfaceCanvas::OfferAbilitiesTutorial);
    Listen(MenuPanelScript::MenuPanelClosedEvent, [this] { SetShown(MenuPanel, false); });
    // The aiming button is there just for the slowed stretch between this event and the next one.
    Listen(Vureru::DeceleratedOfSpeedEvent, [this] { SetShown(AimingButton, true); });
    Listen(Vureru::DeceleratedOfSpeedEndEvent, [this] { SetShown(AimingButton, false); });
    Listen(Vureru::CloneGlitchDiedEvent, [this] { Start(ChekClonesNum()); });
    ListenForInCenter();
}

void InterfaceCanvas::OnFirstFrame() {
    if (std::ranges::any_of(kFirstLevels, SceneNameHas)) AttackText->SetActive(true);
    if (SceneNameHas(kFirstLevels.front())) SelectDifficulty->SetActive(true);
    if (std::ranges::any_of(kScenesWithoutKeys, SceneNameHas)) AchievementProgress->SetActive(false);
    LoadSave::SaveInt(Keys::kCurrentLevelMap, Scenes::ActiveIndex());
    Input::BindAxis(kLastAbilityAxis, Key::E);

    // Must come before FitToScreen. On a wide screen the records would otherwise hold the
    // landscape places, and turning the device back would restore nothing.
    KeepUpright();
    FitToScreen();
    ListenUntilDestroyed(Screen::ShapeChangedEvent, &InterfaceCanvas::FitToScreen);
    SetUpInCenter();
    SetUpAbilities();
    DeathPanelGO->SetActive(false);
}

void InterfaceCanvas::OnFrame() {
    if (Input::Pressed(Key::A)) AbilitiesPanel->SetActive(true);
    // The axis is tested as a level, not as a press, so this runs on each frame for which it stays
    // above zero.
    if (Input::Axis(kLastAbilityAxis) > 0) UseLastBonuse();
}

// Acts only when the screen crosses the 4:3 line. A 16:9 screen (1.78) is wide, 3:4 (0.75) is
// upright, and exactly 4:3 counts as wide. As landscape starts out false, an upright screen leaves
// the data's layout untouched on the first call.
void InterfaceCanvas::FitToScreen() {
    const bool wide = Screen::Aspect() >= kLandscapeAspect;
    if (std::exchange(landscape, wide) == wide) return;
    if (wide) return LayOutForLandscape();
    for (const auto& putBack : upright) putBack();
}

// What the landscape layout changes.
void InterfaceCanvas::KeepUpright() {
    // Stores a closure that holds the present values by copy, since the originals are overwritten
    // by the landscape layout. Only widgets that LayOutForLandscape resizes ask for their size to
    // be kept.
    const auto keepPlace = [&](Ref<Widget> widget, bool sized) {
        if (widget)
            upright.push_back(
                [=, anchors = widget->GetAnchors(), at = widget->At(), size = widget->SizeDelta()] {
                    // The closures live as long as the canvas and may outlast the widget, so it is
                    // tested again when they run.
                    if (!widget) return;
                    if (sized) widget->SetSizeDelta(size);
                    widget->SetAnchors(anchors);
                    widget->SetAt(at);
                });
    };
    const auto keepTurn = [&](Ref<Object> object) {
        if (object)
            upright.push_back([=, turn = object->LocalRotation()] {
                if (object) object->SetLocalRotation(turn);
            });
    };
    // Restores the recorded state instead of simply showing the object, so a line that the data
    // keeps hidden stays hidden.
    const auto keepShown = [&](Ref<Object> object) {
        if (object) upright.push_back([=, shown = object->IsOwnActive()] { SetShown(object.Get(), shown); });
    };
    // Whatever LayOutForLandscape changes needs a matching record here; a widget left out would
    // stay in the corner once the screen is upright again.
    for (const Ref<Widget>& widget : {InCenterObjectCantainer, OpenBonuseMenuButton, BonusesPanelPanel})
        keepPlace(widget, false);
    for (const Ref<Widget>& widget : {ShareScreenButton, CloseBonusePanelButton}) keepPlace(widget, true);
    keepShown(LeftLinrBonusePanel);
    keepShown(RightLinrBonusePanel);
    keepTurn(LineAncorCloseBonusePanelButton);
    keepTurn(BonusesPanelPanel->Self());
    for (Object* face : WheelFaces()) keepTurn(face);
}

// The icons and charge circles of the menu's abilities.
std::vector<Object*> InterfaceCanvas::WheelFaces() const {
    // KeepUpright and LayOutForLandscape both take their list from here, so each face that gets
    // turned also has a record to turn it back. Buttons may lack either picture, and those gaps
    // are skipped.
    std::vector<Object*> faces;
    for (const AbilityButton* button : BonusesPanelPanel->Self().GetAllInChildren<AbilityButton>(true)) {
        for (Image* part : {button->Icon.Get(), button->Circle.Get()})
            if (part) faces.push_back(&part->Self());
    }
    return faces;
}

void InterfaceCanvas::LayOutForLandscape() {
    MoveToCorner(*InCenterObjectCantainer, kWideInCenter);
    MoveToCorner(*OpenBonuseMenuButton, kWideOpenButton);
    MoveToCorner(*BonusesPanelPanel, kWideMenu);
    MoveToCorner(*ShareScreenButton, kWideShareButton);
    MoveToCorner(*CloseBonusePanelButton, kWideCloseButton);
    // These two are the only widgets given a new size, which is why KeepUpright records theirs
    // with sized set to true.
    ShareScreenButton->SetSizeDelta(kWideButtonSize);
    CloseBonusePanelButton->SetSizeDelta(kWideButtonSize);
    SetShown(LeftLinrBonusePanel, false);
    SetShown(RightLinrBonusePanel, false);
    if (LineAncorCloseBonusePanelButton)
        LineAncorCloseBonusePanelButton->SetLocalRotation(AboutZ(kWideCloseLineTurn));

    // The menu leans into the corner while its abilities' icons and circles stay upright.
    BonusesPanelPanel->Self().SetLocalRotation(AboutZ(kWideMenuTurn));
    // The opposite turn cancels the menu's own: 45 - 45 = 0.
    for (Object* face : WheelFaces()) face->SetLocalRotation(AboutZ(-kWideMenuTurn));
}

void InterfaceCanvas::OnLounch() {
    if (!startZone) return;
    if (auto* animator = startZone->Get<Animator>()) animator->SetEnabled(true);
    startZone->SetActive(true);
}

void InterfaceCanvas::OnRun() {
    // The flag is cleared as it is read, so cooldowns are reset once, on the first run after a
    // failed attempt or a change of form. It starts out true, which covers the first run of the
    // level.
    if (std::exchange(CanResetAllCoolDowns, false)) ResetAllCoolDowns();
    InCenter->SetActive(true);
    // Hiding has reset the meter's animators, but not the meter.
    ShowMeterReadiness();
    // Without a single accessible ability there is nothing to open, so the button stays hidden.
    if (std::ranges::any_of(abilities, &Ability::access) && !SceneNameHas("Cage"))
        OpenBonuseMenuButton->Self().SetActive(true);
}

void InterfaceCanvas::OnDied() {
    GameManager& hub = *GameManager::Instance;
    // Lifts the slowdown of the ability menu, which may be open at the moment of death.
    hub.Pause(false);
    OnAttemptOver();
    DeathPanelGO->SetActive(true);
    // These offers are optional parts of the death panel's data; the panel opens with them
    // switched off.
    for (Object* offer : {DisableLasers, DisableLasersTitle, Ressurection}) SetShown(offer, false);
    Analytics::Get().Send("Level_End", {{"Level", hub.GetAnaliticLevelNumber()},
                                        {"Result", "Lose"},
                                        {"Ad_Rewarded_Button_Type", "none"},
                                        {"Duration", hub.LastDuration()},
                                        {"Exp", 0}});
}

// Does not go through OnAttemptOver: a win leaves both the cooldown reset flag and
// bCanGetAdrenaline as they were.
void InterfaceCanvas::OnWin() {
    GameManager::Instance->Pause(false);
    Stop(IEWaitClickBerserk);
    HideControls();
    ResultPanel().SetActive(true);
}

void InterfaceCanvas::OnAttemptOver() {
    bCanGetAdrenaline = true;
    CanResetAllCoolDowns = true;
    // A pending wait from the in-centre button must not go on after the attempt that started it.
    Stop(IEWaitClickBerserk);
    HideControls();
}

void InterfaceCanvas::HideControls() {
    InCenter->SetActive(false);
    OpenBonuseMenuButton->Self().SetActive(false);
    // Either menu may be absent, and a closed one is passed over so that no fade is requested for
    // it.
    for (const Object* menu : {BonusesPanel, TVOSBonusesPanel}) {
        if (!menu || !menu->IsActive()) continue;
        // This only starts the fade. The menu object stays active until BonuseMenuDisable hides
        // it.
        if (auto* panel = menu->Get<BonusePanel>()) panel->BonuseMenuFade();
    }
}

void InterfaceCanvas::OfferEasierGame() {
    // The listed counts are all different, so the result is 0 or 1 and reads directly as a yes or
    // no.
    const bool struggling =
        std::ranges::count(kDeathsThatOfferNormal, GameManager::Instance->GetDeathCount());
    if (struggling && !UpgradeManager::GetUpgradeFlag(Upgrades::NormalMod)) SelectDifficulty->SetActive(true);
}

// Shows the tutorial once per save: the stored 1 makes later launches return at the first test.
// The mark is written only after the level test has passed, so an early launch does not use it up.
void InterfaceCanvas::OfferAbilitiesTutorial() {
    if (!AbilitiesPanelTutorial || LoadSave::LoadInt(kAbilitiesTutorialKey) >= 1) return;
    if (LoadSave::LoadInt(Keys::kUnlokcedLevel) <= LVLAbilitiesPanelTutorial) return;
    AbilitiesPanelTutorial->SetActive(true);
    LoadSave::SaveInt(kAbilitiesTutorialKey, 1);
}

void InterfaceCanvas::NextLevel() {
    NextLevelEvent.Raise();
    NextLevelPanel->SetActive(true);
}

// OnWin and InitializePanel both ask here, so the panel warmed up in advance is the one that a win
// will show.
Object& InterfaceCanvas::ResultPanel() const {
    return SceneNameHas("Tutorial") ? *FinalPanelTutorial : *FinalPanel;
}

// Wakes the two largest panels for a frame each, so that their first real showing does not stutter.
Routine InterfaceCanvas::InitializePanel() {
    if (MenuPanel) {
        const Ref<Animator> animator = MenuPanel->Get<Animator>();
        // Switched off before the panel is activated, so that its animation does not play during
        // the warm-up, and back on only after the panel is hidden.
        if (animator) animator->SetEnabled(false);
        MenuPanel->SetActive(true);
        // The panel has to stay active until the frame ends; hiding it at once would leave nothing
        // drawn and the warm-up without effect.
        co_await FrameEnd();
        MenuPanel->SetActive(false);
        if (animator) animator->SetEnabled(true);
    }
    ResultPanel().SetActive(true);
    co_await FrameEnd();
    ResultPanel().SetActive(false);
}

}  // namespace game
