/*
 * Plays levels through LevelStage to check the ability menu: which abilities are unlocked, how the
 * wheel stands on a wide screen, and how time slows while the menu is open and recovers once it
 * closes. Saved progress and upgrades are put in place before the level opens, and the level is
 * launched before the menu is touched; the fixture's Begin keeps that order. Tallies count
 * interface events, so they are made before the touches they are to measure.
 */
#include "interface/level/abilities.h"
#include "interface/level_stage.h"

namespace test {
namespace {

// With this progress all six abilities are unlocked, unless the story holds one back as in the
// Joker case below.
constexpr int kEverythingReached = 180;

// The names of the menu's buttons that wear no lock.
std::string Unlocked(const LevelStage& stage) {
    // The names follow the order of the buttons in the menu, each with a space after it, so an
    // expected string depends on that order and ends in a space.
    std::string names;
    for (AbilityButton* button : stage["Interface/AbilityMenu"].GetAllInChildren<AbilityButton>(true)) {
        // The menu has not been opened when the test asks, so the lock's own state is read rather
        // than whether it is showing.
        if (!button->Loced->IsOwnActive()) names += button->Self().Name() + " ";
    }
    return names;
}

bool IsUsable(const LevelStage& stage, std::string_view name) {
    return stage.Part<Button>(format("AbilityMenu/Wheel/{}", name)).interactable;
}

TEST(Abilities, AreLockedByProgressAndByTheStory) {
    struct Case {
        std::string scene;
        int progress;
        const char* flag;
        std::string unlocked;
        bool openButton;
    };
    const std::string all = "Electric Clone Information Crazy Super Fire ";
    // Progress 13 unlocks nothing and 34 the first two. The Joker and Warrior rows share both
    // progress and flag, yet only Joker loses Fire, so the flag's effect depends on the scene. In
    // the Mother row everything is unlocked at progress 0, and in the Cage row the open button
    // stays hidden although nothing is locked.
    for (const Case& c :
         std::vector<Case>{{kOracleLevel, 13, "", "", false},
                           {kOracleLevel, 34, "", "Electric Clone ", true},
                           {"JokerV.0.1.", kEverythingReached, "FireJokerDisable",
                            "Electric Clone Information Crazy Super ", true},
                           {"WarriorV.0.1.", kEverythingReached, "FireJokerDisable", all, true},
                           {"MotherV.0.1.", 0, "UnitPrincess", all, true},
                           {"CageV.0.1.", kEverythingReached, "", all, false}}) {
        SCOPED_TRACE(c.scene);
        LevelStage stage;
        // Progress and flags go in before OpenLevel, so that the level finds them as it starts.
        LoadSave::SaveInt(Keys::kUnlokcedLevel, c.progress);
        LoadSave::SaveInt(c.flag, 1);
        LoadSave::SaveInt("AbilitiesPanelTutorial", 1);
        stage.OpenLevel(c.scene);
        stage.Launch();
        EXPECT_EQ(Unlocked(stage), c.unlocked);
        EXPECT_EQ(stage.Shown("OpenAbilities"), c.openButton);
    }
}

// On a wide screen the wheel leans into the corner, and only each ability's icon and charge turn back
// upright.
TEST(Abilities, AWideScreenTurnsTheWheelAndKeepsItsIconsUpright) {
    Screen::SetLogicalSize(1920, 1080);
    LevelStage stage;
    stage.OpenLevel();
    const auto turn = [&](const std::string& path) {
        return Angle(stage.Part<Widget>("AbilityMenu/Wheel/" + path).Self().Rotation(), kNoRotation);
    };
    for (const char* name : {"Electric", "Clone", "Information", "Fire", "Crazy", "Super"}) {
        SCOPED_TRACE(name);
        // The name follows the wheel and shows its lean of 45, while the icon and the fill must
        // cancel that lean and come out at 0.
        EXPECT_NEAR(turn(format("{}/Face/Icon", name)), 0, 0.01f);
        EXPECT_NEAR(turn(format("{}/Face/Fill", name)), 0, 0.01f);
        EXPECT_NEAR(turn(format("{}/Name", name)), 45, 0.01f);
    }
    // The size belongs to the whole process and not to the stage, so later tests would otherwise
    // run on the wide screen.
    Screen::SetLogicalSize(1080, 1920);
}

class AbilityMenu : public ::testing::Test {
protected:
    // Each test calls this first. The text in more is laid over the level's own data; tests use it
    // to shorten a cooldown or to swap the menu.
    void Begin(int progress, std::initializer_list<Upgrades> upgrades, const std::string& more = "") {
        LoadSave::SaveInt(Keys::kUnlokcedLevel, progress);
        LoadSave::SaveInt("AbilitiesPanelTutorial", 1);
        for (const Upgrades upgrade : upgrades) stage.Grant(upgrade);
        stage.OpenLevel(kOracleLevel, more);
        stage.Launch();
    }

    LevelStage stage;
};

TEST_F(AbilityMenu, PausesFiresOneAbilityAndRecharges) {
    // The fast regeneration upgrade is why the wait is compared with ElectricBonuseFastCooldown
    // further down and not with the ordinary cooldown.
    Begin(74, {Upgrades::Electro_AvilableOnStart, Upgrades::Electro_FastRegeneration,
               Upgrades::Fire_AvilableOnStart});
    const Tally fired(InterfaceCanvas::ElectricBonuseEvent), ready(InterfaceCanvas::RedyElectricBonuseEvent);
    const Tally burnt(InterfaceCanvas::FireBonuseEvent);
    stage.OpenMenu();
    EXPECT_EQ(stage.Hub().GameState, State::Bonuse);
    // The open menu slows the game to a fiftieth instead of stopping it: one real second moves it
    // by 0.02 s.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.02f);
    EXPECT_FALSE(IsUsable(stage, "Clone")) << "it has to charge first";

    // This is the level's time, so the slowed frames around the tap add almost nothing to the
    // cooldown measured from here.
    const float firedAt = Time::Now();
    stage.Tap("Wheel/Electric");
    // Fire is available too, so a second tap straight after the first shows that one opening of
    // the menu fires one ability.
    stage.hand.Tap(stage.CentreOf("AbilityMenu/Wheel/Fire"));
    stage.Wait(0.3f);
    EXPECT_EQ(fired.count, 1);
    EXPECT_EQ(burnt.count, 0);
    EXPECT_EQ(stage.Avatar().BonusGlitch, Vureru::BonusesGlitch::Electric);
    EXPECT_EQ(stage.Hub().GameState, State::Run);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsUsable(stage, "Electric"));

    ASSERT_TRUE(stage.WaitUntil([&] { return ready.count == 1; }, 20));
    EXPECT_NEAR(Time::Now() - firedAt, stage.Hub().ElectricBonuseFastCooldown, 0.1f);
    EXPECT_TRUE(IsUsable(stage, "Electric"));
    stage.Tap("InCenterButton");  // It has slid back.
}

TEST_F(AbilityMenu, TheLastAbilityKeyRespectsLocksAndCooldowns) {
    Begin(14, {Upgrades::Electro_AvilableOnStart});
    const Tally electric(InterfaceCanvas::ElectricBonuseEvent), fire(InterfaceCanvas::FireBonuseEvent);
    // The first three values must fire nothing. 0 stands for Electric, and its second press meets
    // the cooldown, so five presses give one shot.
    for (const int last : {3, 9, -1, 0, 0}) {
        LoadSave::SaveInt("LastUsedBonuse", last);
        stage.hand.Press(Key::E);
    }
    EXPECT_EQ(fire.count, 0);
    EXPECT_EQ(electric.count, 1);
}

// The open button's glow brightens with its icon's swell, in proportion, and so beyond its colour's own alpha
// while the icon swells past its size.
TEST_F(AbilityMenu, TheOpenButtonGlowsInStepWithItsIconsSwell) {
    constexpr float kElectricGlow = 0.8f;  // as the interface's data gives it
    constexpr float kSwollen = 1.25f;
    // The short cooldown brings the swell on soon after the ability is used.
    Begin(14, {Upgrades::Electro_AvilableOnStart}, "set: {Hub/GameManager.ElectricBonuseCooldown: 0.2}");
    const Tally ready(InterfaceCanvas::RedyElectricBonuseEvent);
    LoadSave::SaveInt("LastUsedBonuse", 0);
    stage.hand.Press(Key::E);
    ASSERT_TRUE(stage.WaitUntil([&] { return ready.count == 1; }));
    const Object& icon = stage["Interface/OpenAbilities/Icon"];
    const Image& glow = stage.Part<Image>("OpenAbilities/Glow");
    float brightest = 0;
    // Follows the swell until the icon is back within 0.01 of its size, for at most 120 frames.
    // Had it never swelled, the body would not run, brightest would stay 0 and the last check
    // would fail.
    for (int frame = 0; frame < 120 && icon.LocalScale().x > 1.01f; ++frame) {
        stage.Frames();
        // A scale of 1 maps to 0 and 1.25 to 1. So 1.125 gives 0.5 and an alpha of 0.4, while an
        // overshoot to 1.3 gives 1.2 and an alpha of 0.96.
        const float swell = (icon.LocalScale().x - 1) / (kSwollen - 1);
        EXPECT_NEAR(glow.color.a, kElectricGlow * swell, 1e-4f) << "frame " << frame;
        brightest = std::max(brightest, glow.color.a);
    }
    EXPECT_GT(brightest, kElectricGlow);
}

TEST_F(AbilityMenu, CloneWaitsForItsChargeAndForTheLastClone) {
    Begin(34, {Upgrades::Clone_AvilableOnStart}, "set: {Hub/GameManager.CloneGlitchBonuseCooldown: 0.2}");
    stage.OpenMenu();
    stage.Tap("Wheel/Clone");
    stage.Wait(0.8f);
    ASSERT_GT(stage.Hub().Clones, 0);
    // The cooldown of 0.2 has run out by now, so it is the living clone that keeps the button
    // unusable.
    EXPECT_FALSE(IsUsable(stage, "Clone"));

    for (Vureru* avatar : Object::FindComponents<Vureru>()) {
        // The search finds the player's own avatar too, so it is told apart by address and spared.
        if (avatar != &stage.Avatar()) avatar->BonusGlitch = Vureru::BonusesGlitch::Death;
    }
    stage.Await("CloneDied");
    EXPECT_TRUE(IsUsable(stage, "Clone"));
}

TEST_F(AbilityMenu, AStrayClonesDeathLeavesTheLockedButtonLocked) {
    Begin(14, {});
    // The event is raised by hand with no clone ever made. A handler that enabled the button
    // without asking about the lock would be caught here.
    Vureru::CloneGlitchDiedEvent.Raise(stage.Avatar());
    stage.Frames(3);
    EXPECT_FALSE(IsUsable(stage, "Clone"));
}

TEST_F(AbilityMenu, ClosingTheOverviewReturnsToTheTimeItFound) {
    Begin(14, {});
    // The second round opens the menu first, so the overview finds 0.02 instead of 1. Closing must
    // bring back what was found, which a fixed value could not do for both rounds.
    for (const bool fromMenu : {false, true}) {
        if (fromMenu) stage.OpenMenu();
        stage.hand.Press(Key::A);
        stage.Await("Overview");
        EXPECT_EQ(Time::Scale(), 0);
        stage.Tap("CloseOverview");
        stage.Wait(0.4f);
        EXPECT_FLOAT_EQ(Time::Scale(), fromMenu ? 0.02f : 1);
    }
}

TEST_F(AbilityMenu, TheOverviewHiddenWithTheInterfaceStillPauses) {
    Begin(14, {});
    stage.hand.Press(Key::A);
    stage.Await("Overview");
    stage["Interface"].SetActive(false);
    stage.Frames();
    // The scale moves from the overview's 0 to the open menu's 0.02, and not to full speed.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.02f);
}

TEST_F(AbilityMenu, TheOverviewLeftOpenDoesNotSlowTheNextScene) {
    Begin(14, {});
    stage.hand.Press(Key::A);
    stage.Await("Overview");
    // Full speed is set by hand before the load, so an overview that still wrote its own scale
    // afterwards would show up as something other than 1.
    Time::SetScale(1);
    stage.Load("MapLoader");
    stage.Frames(3);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(AbilityMenu, ADeathClosesItAndTheNextAttemptRunsAtFullSpeed) {
    Begin(14, {});
    stage.OpenMenu();
    // The death comes while time runs at 0.02, which the next attempt must not inherit.
    stage.Die();
    EXPECT_FALSE(stage.Shown("AbilityMenu"));
    stage.Launch();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    stage.Tap("InCenterButton");
}

TEST_F(AbilityMenu, TheRemoteWheelFiresTheSectorChosenOrElseCloses) {
    Begin(14, {Upgrades::Electro_AvilableOnStart},
          "set: {Interface/AbilityMenu: {base: interface/remote_menu}}");
    const Tally fired(InterfaceCanvas::ElectricBonuseEvent);
    // Right comes first and must close the menu without firing Electric. The tally spans both
    // rounds, so a count of 1 after Left also shows that Right added nothing.
    for (const Key direction : {Key::Right, Key::Left}) {
        stage.OpenMenu();
        stage.hand.Press(direction);
        stage.hand.Press(Key::PadSelect);
        stage.Wait(0.3f);
        EXPECT_FALSE(stage.Shown("AbilityMenu"));
        EXPECT_EQ(fired.count, direction == Key::Left ? 1 : 0);
    }
}

TEST_F(AbilityMenu, SharingSaysThatThePictureWasKept) {
    Begin(34, {});
    stage.OpenMenu();
    stage.Tap("AbilityMenu/Share");
    // The notice has to appear within 1 and then go within 3, with no touch in between.
    ASSERT_TRUE(stage.WaitUntil([&] { return stage.Shown("PictureSaved"); }, 1));
    EXPECT_EQ(stage.TextOf("PictureSaved/Card/Words"), "Picture saved");
    EXPECT_THAT(Sharing::Get().recordedScreenshots, ::testing::ElementsAre("screenshot.png"));
    EXPECT_TRUE(stage.WaitUntil([&] { return !stage.Shown("PictureSaved"); }, 3)) << "it goes by itself";
}

}  // namespace
}  // namespace test
