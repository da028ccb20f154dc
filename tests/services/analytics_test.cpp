/*
 * Drives the services object with a clock the tests set, and checks the session reports, the
 * seconds played, the daily allowance of rewarded videos and the tutorial steps. Stored dates and
 * counters are written before the scene opens, because the object reads them as it starts. Results
 * are read from the recorded analytics, from the saved values or from the labels of an offer.
 * Several tests run their cases in a loop with a new stage for each, so that nothing carries over.
 */
#include "avatar/start_zone.h"
#include "core/progress/load_save.h"
#include "services/some_class.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;
using namespace std::chrono_literals;

constexpr std::string_view kServices = R"(
children:
  Services: {SomeClass: {dateOfRelease: 2030-02-19, rewardedVideoCount: 5}}
)";

// The moment has to be a readable one, as the parsed result is dereferenced unchecked.
void SetClock(std::string_view moment) { Clock::Get().SetLocalTime(*Calendar::Parse(moment)); }
size_t Reports(std::string_view name) { return Analytics::Get().Recorded(name).size(); }
// Reads the first record of that name. It throws if there is none or if the value is not an int,
// which fails the test.
int Property(std::string_view name) { return std::get<int>(Analytics::Get().Recorded(name).at(0).value); }

TEST(PlayTime, ARunStartsOnceHoweverOftenItsSceneLoads) {
    Stage stage;
    SetClock("2030/03/01 09:00:00");
    Preferences::SetString("FirstDay", "2030/02/26 08:00:00");
    stage.Open(kServices);
    stage.Open(kServices);
    stage.Wait(2.9f);
    stage.engine.AnnounceQuit();
    EXPECT_EQ(Reports("Start_Session"), 1u);
    EXPECT_EQ(Reports("played_sessions"), 1u);
    // From 19 February to 1 March 2030 is 10 days, February having 28 that year. From the first
    // day, the 26th at 08:00, to the 1st at 09:00 is 3.
    EXPECT_EQ(Property("cohort_day"), 10);
    EXPECT_EQ(Property("played_days"), 3);
    // 2.9 seconds played are saved as 2 whole ones.
    EXPECT_EQ(LoadSave::LoadInt("played_time"), 2);
}

// A clock set back before the first day would count days played below zero.
TEST(PlayTime, DaysPlayedAreNeverBelowNone) {
    Stage stage;
    SetClock("2030/03/01 09:00:00");
    Preferences::SetString("FirstDay", "2030/03/05 08:00:00");
    stage.Open(kServices);
    EXPECT_EQ(Property("played_days"), 0);
}

TEST(PlayTime, LeavesOutTheBackgroundAndAClockSetBack) {
    Stage stage(kServices);
    stage.Wait(3.2f);
    stage.engine.SetInBackground(true);
    // Eight hours pass between leaving and coming back, and must not count as play.
    Clock::Get().SetLocalTime(Calendar::Now() + 8h);
    stage.engine.SetInBackground(false);
    stage.Wait(1.2f);
    SomeClass::Instance->AddPlayedTime();
    Clock::Get().SetLocalTime(Calendar::Now() - 1h);
    SomeClass::Instance->AddPlayedTime();
    stage.engine.SetInBackground(true);
    Clock::Get().SetLocalTime(Calendar::Now() + 8h);
    stage.engine.AnnounceQuit();
    // 3.2 and 1.2 seconds of play make 4. Neither the hour back nor the quit from the background
    // adds or takes away any.
    EXPECT_EQ(LoadSave::LoadInt("played_time"), 4);
}

// The calendar moved as the game plays, by a day, by 2^31 seconds or back by an hour, is no play.
TEST(PlayTime, AClockMovedInPlayAddsOnlyWhatWasPlayed) {
    // 2^31 is one more than a signed 32-bit count can hold. The shift is done in 64 bits, as it
    // would overflow an int.
    const std::chrono::seconds kMoves[] = {24h, std::chrono::seconds(std::int64_t{1} << 31), -1h};
    for (const auto move : kMoves) {
        SCOPED_TRACE(move.count());
        Stage stage(kServices);
        stage.Wait(3.2f);
        Clock::Get().SetLocalTime(Calendar::Now() + move);
        stage.Wait(1.2f);
        SomeClass::Instance->AddPlayedTime();
        EXPECT_EQ(LoadSave::LoadInt("played_time"), 4);
        EXPECT_EQ(Property("played_time"), 4);
    }
}

TEST(PlayTime, AnEmptyReleaseDateHoldsTheStartUntilOneIsGivenAndAnAbsentOneHoldsNothing) {
    {
        // The inner block ends this stage before the next one is made.
        Stage stage("children: {Services: {SomeClass: {dateOfRelease: '', rewardedVideoCount: 5}}}");
        stage.Frames();
        EXPECT_EQ(Reports("Start_Session"), 0u);
        EXPECT_EQ(SomeClass::Instance->RewardedVideoLeft(), 0);
        // A date given while the game runs is picked up in the next frame, and the session starts
        // then, allowance included.
        SomeClass::Instance->dateOfRelease = "2030-02-19";
        stage.Frames();
        EXPECT_EQ(Reports("Start_Session"), 1u);
        EXPECT_EQ(Property("cohort_day"), 10);
        EXPECT_EQ(SomeClass::Instance->RewardedVideoLeft(), 5);
    }
    Stage stage("children: {Services: {SomeClass: {rewardedVideoCount: 5}}}");
    EXPECT_EQ(Reports("Start_Session"), 1u);
    // Without a release date there is nothing to count the cohort's days from, so that property is
    // not sent.
    EXPECT_EQ(Reports("cohort_day"), 0u);
}

TEST(Allowance, LastsUntilTheNoonAfterLeavingAndUnreadableDatesStartAfresh) {
    // What counts is whether a noon lies between leaving and coming back. From 20:00 to 09:00 none
    // does and 2 stay; from 11:59 to 12:01 one does and the allowance is 5 again. Leaving at noon
    // exactly waits for the next day's noon. The last row's date cannot be read and starts afresh.
    const struct {
        std::string left, back;
        int allowance;
    } cases[] = {{"2030/12/31 20:00:00", "2031/01/01 09:00:00", 2},
                 {"2030/12/31 20:00:00", "2031/01/01 12:01:00", 5},
                 {"2030/12/31 11:59:00", "2030/12/31 12:01:00", 5},
                 {"2030/12/31 12:00:00", "2031/01/01 11:59:00", 2},
                 {"2030/02/31 99", "2030/03/01 09:00:00", 5}};
    for (const auto& c : cases) {
        Stage stage;
        Preferences::SetString("QuitTime", c.left);
        // Not a date either, so the days played start from 0.
        Preferences::SetString("FirstDay", "3");
        LoadSave::SaveInt("RewardedVideoLeft", 2);
        SetClock(c.back);
        stage.Open(kServices);
        EXPECT_EQ(SomeClass::Instance->RewardedVideoLeft(), c.allowance) << c.left << " to " << c.back;
        EXPECT_EQ(Property("played_days"), 0);
    }
}

TEST(Allowance, AnEmptyOfferComesBackAtNoon) {
    Stage stage;
    Preferences::SetString("QuitTime", "2030/03/01 08:00:00");
    LoadSave::SaveInt("RewardedVideoLeft", 0);
    SetClock("2030/03/01 11:58:55");
    stage.Open(kServices);
    stage.Open(R"(
children:
  Offer:
    base: ui/canvas
    Animator: {parameters: {Enable: true, Active: true, Show: false}, states: {Idle: }}
    DoubleExpForWatchingVideos: {CountText: Watch/Label, DoubleExpButton: Watch, Container: ., Hint: .}
    DeactiveRevardedVideoTimer: {text: Left}
    children: {Watch: {base: ui/button, Button: active = true}, Left: ui/label}
)");
    // From 11:58:55 to noon is 1 minute 5 seconds, shown without leading zeros. The wait of 67
    // seconds below goes just past it.
    EXPECT_EQ(stage.Get<Text>("Offer/Left").text, "0:1:5");
    EXPECT_FALSE(stage.Get<Button>("Offer/Watch").interactable);
    stage.Wait(67);
    EXPECT_TRUE(stage.Get<Button>("Offer/Watch").interactable);
    EXPECT_EQ(stage.Get<Text>("Offer/Watch/Label").text, "5");
    EXPECT_TRUE(stage.Get<Animator>("Offer").GetBool("Show"));
}

TEST(Funnel, AStepCanGoOutWhenItsObjectIsShown) {
    Stage stage(R"(
children:
  Step: {AmplitudeEvent: {TutorialStepNum: 2}}
  Shown: {active: false, OnEnableAmplitudeEvent: {amplitudeEvent: /Step, eventString: Tutorial_Step_2}}
)");
    stage.Frames();
    EXPECT_EQ(Reports("Tutorial_Step_2"), 0u);
    stage["Shown"].SetActive(true);
    // Hiding and showing it again must not send the step twice.
    stage["Shown"].SetActive(false);
    stage["Shown"].SetActive(true);
    EXPECT_EQ(Reports("Tutorial_Step_2"), 1u);
    EXPECT_EQ(LoadSave::LoadInt("TutorialStep"), 2);
}

TEST(Allowance, ARevivalOfferShowsWhatIsLeftAndIsOffWithNone) {
    for (const int left : {3, 0}) {
        Stage stage;
        LoadSave::SaveInt("RewardedVideoLeft", left);
        SetClock("2030/03/01 09:00:00");
        // Left and back on the same morning, with no noon between, so the allowance stays at what
        // was stored, 0 included.
        Preferences::SetString("QuitTime", "2030/03/01 08:00:00");
        stage.Open(kServices);
        stage.Open(R"(
children:
  Offer:
    base: ui/canvas
    Animator: {parameters: {Enable: false, Active: false, Show: false}, states: {Idle: }}
    ResurrectForWatchingVideos2: {CountText: Watch/Label, button: Watch, Container: ., Hint: .}
    children: {Watch: {base: ui/button, Button: active = true}}
)");
        stage.Frames();
        EXPECT_EQ(stage.Get<Text>("Offer/Watch/Label").text, std::to_string(left));
        EXPECT_EQ(stage.Get<Button>("Offer/Watch").interactable, left > 0);
        EXPECT_EQ(stage.Get<Animator>("Offer").GetBool("Enable"), left > 0);
    }
}

TEST(Funnel, StepsGoOutOnceInOrderAndNotOnAReplay) {
    // The scene opened is number 11. With 11 unlocked it is the newest level, and with 12 it is
    // being replayed.
    for (const int unlocked : {11, 12}) {
        Stage stage;
        LoadSave::SaveInt("UnlokcedLevel", unlocked);
        stage.Open(R"(
children:
  Early: {AmplitudeEvent: {TutorialStepNum: 3}}
  Late: {AmplitudeEvent: {TutorialStepNum: 4, SendOnlyIfLevelIsFirstUnlocked: true}, AmplitudeEventSwipeListener: }
)",
                   "11_OracleV.0.1.");
        for (int round = 0; round < 2; ++round) {
            stage.Frames();
            // Step 4 is sent before step 3 on purpose. On a first visit Late goes out, and Early,
            // now behind it, does not. On a replay Late is held back, so Early goes out instead.
            // The second round must add nothing.
            stage.Call("Late/AmplitudeEvent.SendAmplitudeEvent(Late)");
            stage.Call("Early/AmplitudeEvent.SendAmplitudeEvent(Early)");
            StartZone::GlitchLounchedEvent.Raise();
        }
        // Kept as a number, 1 or 0, so that it can serve as the expected count of reports.
        const size_t firstVisit = unlocked == 11;
        EXPECT_EQ(Reports("Late"), firstVisit);
        EXPECT_EQ(Reports("Early"), 1 - firstVisit);
        EXPECT_EQ(Reports("Tutorial_Step_20_End"), firstVisit);
    }
}

}  // namespace
}  // namespace test
