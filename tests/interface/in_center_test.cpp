/*
 * Presses the in-centre button with a simulated hand and listens to the events that follow: a
 * plain shot, or, once the meter holds 100 points, a load that ends in a strike or is given up.
 * Around that it checks where the button stands, when the strike vibrates, how long the reload
 * takes, what a death leaves of the meter and how strikes are counted. Upgrades are granted before
 * the level opens, and points are raised only after the launch.
 */
#include "avatar/super_in_center.h"
#include "core/view.h"
#include "form/center_form.h"
#include "interface/level/in_center_redy.h"
#include "interface/level_stage.h"
#include "services/report_achievement.h"

namespace test {
namespace {

using ::testing::ElementsAreArray;

constexpr std::string_view kButton = "Thumb/InCenter/InCenterButton";
// With five hits left at the start, the one or two shots of a test do not finish the core while
// something is still being measured.
const std::string kToughCore = "set: {Core/Core.StartHitLeft: 5}";

// The strike and ability buttons stand inside the field or beside it, never over one of its walls: a wide
// screen keeps an upright tablet's field in the middle.
TEST(InCenterButton, StandsClearOfTheFieldsWallsOnEveryShapeOfScreen) {
    const std::pair<int, int> shapes[] = {{1080, 1920}, {1536, 2048}, {1080, 1080}, {1400, 1080},
                                          {1440, 1080}, {1920, 1200}, {1920, 1080}, {2520, 1080}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(format("{}x{}", width, height));
        Screen::SetLogicalSize(width, height);
        LevelStage stage;
        stage.OpenLevel();
        const Vec2 screen = Screen::Size();
        // The field fills the screen's width until that exceeds kWidestField times the height, and
        // then stays centred at that limit. With a limit of 0.75, say, 1920 by 1080 gives a half
        // of 405 and walls at 555 and 1365.
        const float half = std::min(screen.x, screen.y * kWidestField) / 2;
        for (const char* path : {"Thumb/InCenter/InCenterButton", "OpenAbilities"}) {
            const Rect area = ScreenArea(stage.Part<Widget>(path));
            // Both comparisons are strict, so a button that only touches a wall passes. Where the
            // wall is the screen's own edge, only a button sticking out of the screen would fail.
            for (const float wall : {screen.x / 2 - half, screen.x / 2 + half})
                EXPECT_FALSE(area.min.x < wall && wall < area.max.x) << path << " over the wall at " << wall;
        }
    }
    // Put back for the tests that follow, since the size outlives every stage made here.
    Screen::SetLogicalSize(1080, 1920);
}

TEST(InCenterButton, AnswersEachWayOfPressingIt) {
    struct Case {
        int points;
        float held;
        bool slidesOff;
        std::vector<std::string> commands;
    };
    // At 99 points, one short of full, the shot comes on release, and sliding off first cancels
    // it. At 100 the press starts a load at once: let go after 0.2 or 0.3 s it is given up, after
    // 0.7 s it strikes, and sliding off makes no difference.
    for (const Case& c : std::vector<Case>{{99, 0.7f, false, {"shot"}},
                                           {99, 0.1f, true, {}},
                                           {100, 0.3f, false, {"load", "give up"}},
                                           {100, 0.2f, true, {"load", "give up"}},
                                           {100, 0.7f, false, {"load", "strike"}},
                                           {100, 0.7f, true, {"load", "strike"}}}) {
        SCOPED_TRACE(format("{} points, {} s, slides off: {}", c.points, c.held, c.slidesOff));
        LevelStage stage;
        stage.Grant(Upgrades::SuperHit);
        stage.OpenLevel(kOracleLevel, kToughCore);
        stage.Launch();
        CenterForm::AddBerserkPointsEvent.Raise(c.points);

        std::vector<std::string> heard;
        const auto note = [&](Event<>& event, const char* name) {
            // The handlers keep a reference to heard, which is declared before the connections and
            // so outlives them.
            return event.Connect([&heard, name] { heard.push_back(name); });
        };
        const std::array connections{note(InterfaceCanvas::InCenterEvent, "shot"),
                                     note(InterfaceCanvas::StartLoadSuperInCenterEvent, "load"),
                                     note(InterfaceCanvas::ExitLoadSuperInCenterEvent, "give up"),
                                     note(InterfaceCanvas::EndLoadSuperInCenterEvent, "strike")};
        stage.hand.Down(stage.CentreOf(kButton));
        stage.Wait(c.held);
        if (c.slidesOff) stage.hand.Move(At(0.5f, 0.5f), 0.05f);
        stage.hand.Up();
        EXPECT_THAT(heard, ElementsAreArray(c.commands));
    }
}

// The setting is asked once as the strike arms, for all three of its pulses, and again before each pulse of
// the hold.
TEST(InCenterButton, AnArmedStrikeAsksForVibrationAsItArmsAndBeforeEachHoldingPulse) {
    using Vibration = UpgradeManager::AdditionalUpgrades;
    struct Case {
        bool offAtArming;
        std::vector<Impact> felt;
    };
    // With vibration on at the arming, all three Medium pulses come and the hold stays silent
    // after the switch-off at 0.55. With it off at the arming, none of the three comes, and
    // switching it on lets one Light pulse of the hold through by 1.2.
    for (const Case& c :
         {Case{false, {Impact::Medium, Impact::Medium, Impact::Medium}}, {true, {Impact::Light}}}) {
        SCOPED_TRACE(c.offAtArming ? "switched on while held" : "switched off while arming");
        LevelStage stage;
        stage.Grant(Upgrades::SuperHit);
        UpgradeManager::SetAdditionalUpgradesVector(Vibration::VibrationOff, c.offAtArming);
        stage.OpenLevel(kOracleLevel, kToughCore);
        stage.Launch();
        CenterForm::AddBerserkPointsEvent.Raise(100);
        auto& felt = Haptics::Get().recorded;
        // Cleared after the launch, so that only what the press itself causes is compared.
        felt.clear();
        stage.hand.Down(stage.CentreOf(kButton));
        // In the level's time, which the load slows.
        const float down = Time::Now();
        const auto waitUntil = [&](float seconds) {
            // ASSERT_TRUE needs a function returning void, which this lambda is. A failure leaves
            // the lambda and not the test.
            ASSERT_TRUE(stage.WaitUntil([&] { return Time::Now() >= down + seconds; }));
        };
        waitUntil(0.55f);
        UpgradeManager::SetAdditionalUpgradesVector(Vibration::VibrationOff, !c.offAtArming);
        waitUntil(1.2f);
        EXPECT_THAT(felt, ElementsAreArray(c.felt));
        stage.hand.Up();
    }
}

TEST(InCenterButton, IsDeafUntilReloadedAndReloadsFasterWithUpgrades) {
    // Measures one reload on a fresh stage, so the upgrades of one call do not reach the next.
    const auto reloadSeconds = [](std::initializer_list<Upgrades> upgrades) {
        LevelStage stage;
        for (const Upgrades upgrade : upgrades) stage.Grant(upgrade);
        stage.OpenLevel(kOracleLevel, kToughCore);
        stage.Launch();
        const Tally shots(InterfaceCanvas::InCenterEvent), ready(InCenterRedy::InCenterRedyEvent);
        stage.hand.Tap(stage.CentreOf(kButton));
        // This tap falls before the button is ready again and must go unheard, so the count stays
        // at 1.
        stage.hand.Tap(stage.CentreOf(kButton));
        EXPECT_EQ(shots.count, 1);

        // The clock starts when the animator enters Reload, which leaves out whatever passes
        // between the tap and that moment.
        EXPECT_TRUE(stage.WaitUntil([&] { return stage.Part<Animator>(kButton).StateName() == "Reload"; }));
        const float start = Time::Now();
        EXPECT_TRUE(stage.WaitUntil([&] { return ready.count == 1; }));
        const float seconds = Time::Now() - start;
        // The ready event has come, so this tap must be heard, bringing the count to 2.
        stage.hand.Tap(stage.CentreOf(kButton));
        EXPECT_EQ(shots.count, 2);
        return seconds;
    };
    EXPECT_NEAR(reloadSeconds({}), 2.5f, 0.05f);
    EXPECT_NEAR(reloadSeconds({Upgrades::HitCore_Regeneration2, Upgrades::HitCore_Regeneration4}), 0.3f,
                0.05f);
}

TEST(InCenterButton, ComesBackAfterADeathWithItsMeterStillFull) {
    LevelStage stage;
    stage.Grant(Upgrades::SuperHit);
    stage.OpenLevel(kOracleLevel, kToughCore);
    stage.Launch();
    CenterForm::AddBerserkPointsEvent.Raise(100);
    // A short tap with a full meter only starts a load and gives it up, so the points are still
    // unspent when the avatar dies.
    stage.Tap("InCenterButton");
    stage.Die();
    stage.Launch();

    EXPECT_TRUE(stage.Part<Animator>("Thumb/InCenter/Adrenaline").GetBool("Redy"));
    // Made after the first tap, so the one load counted belongs to the new attempt.
    const Tally loads(InterfaceCanvas::StartLoadSuperInCenterEvent);
    stage.Tap("InCenterButton");
    EXPECT_EQ(loads.count, 1);
}

TEST(InCenterButton, ForcedModeStrikesByItselfWhateverTheFingerDoes) {
    LevelStage stage;
    stage.OpenLevel(kOracleLevel, kToughCore);
    stage.Launch();
    const Tally full(InterfaceCanvas::RedySuperInCenterEvent),
        strikes(InterfaceCanvas::EndLoadSuperInCenterEvent);
    CenterForm::AddBerserkPointsEvent.Raise(100);
    EXPECT_EQ(full.count, 0) << "the super strike has not been learned";
    // The tutorial's own way of adding points fills the meter although the upgrade was never
    // granted.
    stage.Hud().AdrenalineTutorialAddPoint(100);
    stage.Hud().SetEnyPressInCenterButtonstartSuperHit();

    // In the ordinary mode so short a tap would give the strike up. Here it still comes by itself,
    // though not within the first second.
    stage.Tap("InCenterButton");
    stage.Wait(1);
    EXPECT_EQ(strikes.count, 0);
    EXPECT_TRUE(stage.WaitUntil([&] { return strikes.count == 1; }));
}

// The lifetime counter counts reports, and the strike's warm-up as the level opens is one too.
TEST(SuperStrike, CountsOnceForEachStrikeAndForItsWarmUp) {
    LevelStage stage;
    stage.OpenLevel();
    const auto reports = [] { return LoadSave::LoadInt("ModulDestroyedCount"); };
    EXPECT_EQ(reports(), 1);
    // The leaderboard receives the same running count that is saved.
    EXPECT_EQ(GameServices::Get().BestScore(ReportAchievement::kLeaderboard), 1);

    // Nothing stands in the swarm's way, and even so a strike is a report.
    Vureru::ShowSuperInCenterEvent.Raise(LevelStage::Avatar());
    // The strike is over once its object goes inactive, and only then is the count read again.
    ASSERT_TRUE(stage.WaitUntil([&] { return !stage["SuperStrike"].IsActive(); }));
    EXPECT_EQ(reports(), 2);
}

}  // namespace
}  // namespace test
