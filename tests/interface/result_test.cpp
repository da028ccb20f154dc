/*
 * Plays levels to a win and checks what the result screen does next: the experience and keys it
 * grants, the level-ups that interrupt its count, the guardian's file, the achievements and the
 * way on to the next level. A typical test writes saved records first, wins through Play, waits
 * for the buttons, and then reads the texts, the save and the recorded analytics events. That
 * order matters, because the panel goes by the keys held when it starts. Some tests call a
 * component's method directly, to reach it without the button in front of it. The last two tests
 * cover the chapter summary and the running points figure on a plain Stage.
 */
#include "core/localisation/localize_text.h"
#include "core/progress/exp_manager.h"
#include "core/scene_name.h"
#include "interface/level_stage.h"
#include "interface/result/final_panel.h"

namespace test {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

// A quick win with no deaths and no modules earns these two keys.
constexpr int kTwoKeysExp = 80;
// The record is a code and not a count of keys: 7 reads back as three keys in the chapter summary
// below, while 3 stands for the power key alone.
constexpr int kAllKeysCode = 7;

// GoogleTest builds a new fixture for each test, so no test is handed the stage that another has
// played on.
class Result : public ::testing::Test {
protected:
    // Stands in for earlier wins by writing their records straight to the save. It has to run
    // before Play, because a win is compared with the keys held as the panel starts.
    static void HoldAllKeysOf(std::initializer_list<int> levels) {
        for (const int level : levels) LoadSave::SaveInt(format("LVL_{}_Discoverie", level), kAllKeysCode);
    }
    static auto Events(std::string_view name) { return Analytics::Get().Recorded(name); }

    // Opens the level afresh and wins it at once, so a first win also earns two keys. It returns
    // before the result screen has come in, and a test must wait for whatever it wants to read.
    void Play(float experience, const std::string& scene = kOracleLevel) {
        stage.OpenLevel(scene);
        stage.Win(experience);
    }
    void AwaitButtons() { stage.Await("Result/Page/Buttons"); }
    // The centre is found once, so the second tap lands on the same spot even if the first has
    // already moved or hidden the button.
    void DoubleTap(std::string_view path) {
        const Vec2 centre = stage.CentreOf(path);
        stage.hand.Tap(centre);
        stage.hand.Tap(centre);
    }

    LevelStage stage;
};

TEST(PlayerLevel, NeedsAFifthMoreEachTime) {
    for (const auto& [level, needed] : {std::pair{0, 700}, {1, 840}, {2, 1008}, {3, 1209}, {10, 4334}})
        EXPECT_EQ(FinalPanel::GetExp(level), needed);
    // Up to the highest level that a player can reach.
    for (int level = 1; level <= 81; ++level)
        EXPECT_NEAR(static_cast<double>(FinalPanel::GetExp(level)) / FinalPanel::GetExp(level - 1), 1.2, 1e-3)
            << level;
}

// The 30 points of the win and 80 for its two keys make the 110 that the text, the save and the
// Level_End event must agree on. The stored level counts from 0 and the title from 1.
TEST_F(Result, BanksExperienceAndKeysThenLeavesOnce) {
    Play(30);
    AwaitButtons();
    EXPECT_EQ(ExpManager::GetCurExp(), 30 + kTwoKeysExp);
    EXPECT_EQ(ExpManager::GetRecExp(), 0);
    EXPECT_EQ(stage.TextOf("Result/Page/Experience/Value"), "+110 EXP");
    EXPECT_EQ(stage.TextOf("Result/Page/Experience/Title"), "Level <color=#FDC533FF>1</color>");
    EXPECT_THAT(stage.TextOf("Result/Page/Files/Value"), HasSubstr("02/"));
    EXPECT_THAT(Events("Get_Key"), SizeIs(2));
    ASSERT_THAT(Events("Level_End"), SizeIs(1));
    EXPECT_EQ(Events("Level_End")[0].properties.at("Exp"), Analytics::Value(110));

    // The list is declared before the connection whose callback writes to it, so it is destroyed
    // after it.
    std::vector<int> requested;
    const Connection connection =
        Scenes::RequestedEvent.Connect([&](int scene) { requested.push_back(scene); });
    const Tally next(InterfaceCanvas::NextLevelEvent);
    // Three taps ask to leave, two on Next and one on Replay, yet a single scene may be requested.
    // The wait gives a wrongly accepted second request time to arrive.
    DoubleTap("Result/Page/Buttons/Next");
    stage.hand.Tap(stage.CentreOf("Result/Page/Buttons/Replay"));
    stage.Wait(3);
    EXPECT_EQ(next.count, 1);
    EXPECT_THAT(requested, ::testing::ElementsAre(13));
    EXPECT_EQ(LoadSave::LoadInt(Keys::kUnlokcedLevel), 13);
}

TEST_F(Result, KeysAlreadyHeldEarnNothing) {
    HoldAllKeysOf({1});
    Play(0);
    AwaitButtons();
    EXPECT_EQ(ExpManager::GetCurExp(), 0);
    EXPECT_THAT(Events("Get_Key"), SizeIs(0));
    EXPECT_TRUE(stage.Part<Animator>("Result/Page/Power/Key").GetBool("Unloced"));
}

// The level's number is written clear at the start and takes the title's alpha only when the count or the
// title's fade writes it; the bar shows the stored experience against the level's need as it is.
TEST_F(Result, WithNothingToCountThePanelKeepsItsStart) {
    // 800 is already past the 700 that level 0 needs, but with nothing to count no level-up
    // follows, and the bar stands at 800 / 700, about 1.143 of its length.
    HoldAllKeysOf({1});
    ExpManager::SetCurEXP(800);
    Play(0);
    AwaitButtons();
    EXPECT_EQ(stage.TextOf("Result/Page/Experience/Title"), "Level <color=#FDC53300>1</color>");
    EXPECT_NEAR(stage["Interface/Result/Page/Experience/Fill"].LocalScale().x, 800.0f / 700, 1e-4f);
    EXPECT_EQ(stage.TextOf("Result/Page/Experience/Value"), "+0 EXP");
}

TEST_F(Result, TheKeysHeldAreThoseOfThePanelsStart) {
    Play(0);
    stage.Await("Result");
    // The records change after the panel has appeared and before its count is over. Were they read
    // again at the count, the two keys would look already held and earn nothing.
    for (const std::string_view key : Keys::kDiscoverie) LoadSave::SaveInt(key, 1);
    AwaitButtons();
    EXPECT_THAT(Events("Get_Key"), SizeIs(2));
    EXPECT_EQ(ExpManager::GetCurExp(), kTwoKeysExp);
}

// The grant is 900 + 80 = 980, which on top of 650 makes 1630. The first level-up takes 700 and
// leaves 930, the second takes 840 and leaves 90, so the count stops twice. The text keeps the
// full grant of 980, as the level-ups take from the stored experience alone.
TEST_F(Result, WaitsAtEachLevelUpForOneUpgrade) {
    ExpManager::SetCurEXP(650);
    Play(900);
    for (const int level : {1, 2}) {
        stage.Await("Result/Upgrade");
        stage.Wait(2);
        EXPECT_LT(stage["Interface/Result/Page/Experience/Fill"].LocalScale().x, 1)
            << "the bar waits short of full";
        EXPECT_EQ(ExpManager::GetCurLVL(), level);
        EXPECT_FALSE(stage.Shown("Result/Upgrade/Page/RightCard")) << "only the core strike can be improved";
        EXPECT_EQ(stage.Part<Widget>("Result/Upgrade/Page/LeftCard").At().x, 0);
        DoubleTap("Result/Upgrade/Page/Confirm");
        stage.Wait(0.3f);
    }
    AwaitButtons();
    EXPECT_EQ(ExpManager::GetCurExp(), 650 + 900 + kTwoKeysExp - 700 - 840);
    EXPECT_EQ(stage.TextOf("Result/Page/Experience/Value"), "+980 EXP");
    // Two level-ups lead to the second regeneration and not the third, so the extra tap of each
    // double tap has bought nothing.
    EXPECT_TRUE(UpgradeManager::GetUpgradeFlag(Upgrades::HitCore_Regeneration2));
    EXPECT_FALSE(UpgradeManager::GetUpgradeFlag(Upgrades::HitCore_Regeneration3));
    EXPECT_THAT(Events("Player_Level_Up"), SizeIs(2));
}

TEST_F(Result, OffersEveryUpgradeInTurnWithItsTexts) {
    LoadSave::SaveInt(Keys::kUnlokcedLevel, 180);
    stage.OpenLevel();
    stage["Interface/Result"].SetActive(true);
    stage.Wait(1.5f);
    // One popup for each upgrade that can be offered. The check of the flags after the loop shows
    // that Clone_ is the one below SuperHit that is never among them.
    constexpr int kOfferable = 27;
    for (int i = 0; i < kOfferable; ++i) {
        stage.Call("Interface/Result/Page/Experience/ActivateUpgradePopup.ShowUpgradePopup");
        stage.Wait(0.4f);
        // With two offers the right card is taken, and the left one only when it stands alone, so
        // the texts of both cards get checked along the way.
        const std::string card = stage.Shown("Result/Upgrade/Page/RightCard") ? "RightCard" : "LeftCard";
        for (const char* part : {"Title", "Description"}) {
            const Text& text = stage.Part<Text>(format("Result/Upgrade/Page/{}/{}", card, part));
            EXPECT_NE(text.text, "ERROR");
            EXPECT_FALSE(text.Overflows()) << text.text;
        }
        stage.Tap(card);
        stage.Tap("Upgrade/Page/Confirm");
        stage.Wait(0.3f);
    }
    for (int bit = 0; bit < static_cast<int>(Upgrades::SuperHit); ++bit) {
        const auto upgrade = static_cast<Upgrades>(bit);
        EXPECT_EQ(UpgradeManager::GetUpgradeFlag(upgrade), upgrade != Upgrades::Clone_) << bit;
    }
    EXPECT_TRUE(GameServices::Get().IsUnlocked("Diversification"));

    // With nothing left to offer, the popup still opens and can be confirmed, but it shows no card
    // and must not store Null as an upgrade.
    stage.Call("Interface/Result/Page/Experience/ActivateUpgradePopup.ShowUpgradePopup");
    stage.Wait(0.4f);
    EXPECT_FALSE(stage.Shown("Result/Upgrade/Page/LeftCard"));
    stage.Tap("Upgrade/Page/Confirm");
    EXPECT_FALSE(UpgradeManager::GetUpgradeFlag(Upgrades::Null));
}

// A card's home is wherever it stands off the middle as an offer comes in; a lone offer makes the middle the
// left card's home, and no offer moves nothing.
TEST_F(Result, TheUpgradeCardsKeepTheHomeTheyStandAt) {
    LoadSave::SaveInt(Keys::kUnlokcedLevel, 180);
    stage.OpenLevel();
    stage["Interface/Result"].SetActive(true);
    stage.Wait(1.5f);
    auto& left = stage.Part<Widget>("Result/Upgrade/Page/LeftCard");
    auto& right = stage.Part<Widget>("Result/Upgrade/Page/RightCard");
    const auto offer = [&] {
        stage.Call("Interface/Result/Page/Experience/ActivateUpgradePopup.ShowUpgradePopup");
        stage.Wait(0.4f);
    };
    const auto confirm = [&] {
        stage.Tap("Upgrade/Page/Confirm");
        stage.Wait(0.3f);
    };
    // This first round lets the popup see the cards where the scene put them. The moves after it
    // then prove that a home is read at each offer and not just once.
    offer();
    confirm();
    left.SetAt({-300, -50});
    right.SetAt({300, -50});
    offer();
    EXPECT_EQ(left.At(), Vec2(-300, -50));
    EXPECT_EQ(right.At(), Vec2(300, -50));
    confirm();

    // Marks every upgrade below SuperHit as owned except number 3, which leaves exactly one to
    // offer. Confirming it makes the next offer an empty one.
    for (int bit = 0; bit < static_cast<int>(Upgrades::SuperHit); ++bit)
        UpgradeManager::SetUpgradesVector(static_cast<Upgrades>(bit), bit != 3);
    offer();
    EXPECT_EQ(left.At().x, 0);
    confirm();
    offer();
    EXPECT_FALSE(stage.Shown("Result/Upgrade/Page/LeftCard"));
    EXPECT_EQ(left.At().x, 0);
}

TEST_F(Result, EveryConfirmOfAnUpgradeIsReportedAndTheTitleKeepsItsColour) {
    stage.OpenLevel();
    stage["Interface/Result"].SetActive(true);
    stage.Wait(1.5f);
    const Color title = stage.Part<Text>("Result/Upgrade/Page/LeftCard/Title").color;
    stage.Call("Interface/Result/Page/Experience/ActivateUpgradePopup.ShowUpgradePopup");
    stage.Wait(0.4f);
    EXPECT_EQ(stage.Part<Text>("Result/Upgrade/Page/LeftCard/Title").color, title);
    // Calling ButtonPressed directly skips the button, which lets only one tap of a double tap
    // through, so both calls are reported.
    for (int press = 0; press < 2; ++press) stage.Call("Interface/Result/Upgrade/UpgradePopup.ButtonPressed");
    EXPECT_THAT(Events("Player_Level_Up"), SizeIs(2));
}

TEST_F(Result, OpensTheGuardiansFileOnTheVeryWinThatCompletesIt) {
    // The saved records fall short by no more than the two keys of a quick win, so this win
    // crosses the line. The second win finds the file complete already, and the file then opens
    // only through its button.
    HoldAllKeysOf({2, 3, 4, 5});
    LoadSave::SaveInt("LVL_6_Discoverie", 1);
    Play(0);
    stage.Await("Result/GuardianFile");
    EXPECT_EQ(stage.TextOf("Result/GuardianFile/Page/Name"), "The Oracle");
    stage.Tap("CloseFile");
    AwaitButtons();

    Play(0);
    AwaitButtons();
    EXPECT_FALSE(stage.Shown("Result/GuardianFile"));
    stage.Tap("OpenFile");
    EXPECT_TRUE(stage.Shown("Result/GuardianFile"));
}

// Its texts are written as it first opens and as the language changes while it is open, not as it opens
// again.
TEST_F(Result, TheGuardiansFileFollowsALanguageChosenWhileItIsOpen) {
    HoldAllKeysOf({2, 3, 4, 5});
    LoadSave::SaveInt("LVL_6_Discoverie", 1);
    Play(0);
    stage.Await("Result/GuardianFile");
    stage.Tap("CloseFile");
    AwaitButtons();
    // The file is closed at this point, so its texts stay English when it opens again. The same
    // choice made a second time, with the file open, is what rewrites them.
    LocalizeTextAsset::LanguageChoosed("Russian");
    stage.Tap("OpenFile");
    stage.Wait(0.5f);
    EXPECT_EQ(stage.TextOf("Result/GuardianFile/Page/Name"), "The Oracle");
    LocalizeTextAsset::LanguageChoosed("Russian");
    EXPECT_EQ(stage.TextOf("Result/GuardianFile/Page/Name"), "Оракул");
    // The language is set through a static call and not on this stage, so the test puts English
    // back itself.
    LocalizeTextAsset::LanguageChoosed("English");
}

TEST_F(Result, TheLastKeyOfAChapterEarnsItsAchievement) {
    // Four full levels hold twelve keys, the power key makes thirteen, and the two of this win
    // bring the chapter to fifteen. Keymaster stays locked, since the other chapters are not
    // filled.
    HoldAllKeysOf({68, 69, 70, 71});
    LoadSave::SaveInt("LVL_67_Discoverie", 3);  // power alone
    Play(0, "PrincessV.0.1.");
    AwaitButtons();
    EXPECT_TRUE(GameServices::Get().IsUnlocked("Who am I?"));
    EXPECT_FALSE(GameServices::Get().IsUnlocked("Keymaster"));
}

// The Cage has six levels and no guardian: its file is full at eighteen keys, and nobody's file opens.
TEST_F(Result, TheCagesFileFillsAtItsEighteenKeys) {
    // Five full levels give fifteen keys, the power key of level 45 is the sixteenth, and the win
    // adds the last two.
    HoldAllKeysOf({40, 41, 42, 43, 44});
    LoadSave::SaveInt("LVL_45_Discoverie", 3);  // power alone
    Play(0, "CageV.0.6.");
    AwaitButtons();
    EXPECT_THAT(stage.TextOf("Result/Page/Files/Value"), HasSubstr(">18<"));
    EXPECT_EQ(stage["Interface/Result/Page/Files/Fill"].LocalScale().x, 1);
    EXPECT_FALSE(stage.Shown("Result/GuardianFile"));
}

TEST_F(Result, OutsideTheChaptersTheFileStaysEmpty) {
    Play(0, "CoreV.0.1.");
    AwaitButtons();
    EXPECT_EQ(stage["Interface/Result/Page/Files/Fill"].LocalScale().x, 0);
    EXPECT_EQ(stage.TextOf("Result/Page/Files/Value"), "");
    EXPECT_FALSE(stage.Shown("Result/GuardianFile"));
}

// The Core's levels keep their keys in the first chapter's records, so the last of them can complete it.
TEST_F(Result, AKeyWonOutsideTheChaptersStillCompletesTheCollections) {
    for (const Chapter& chapter : kChapters) {
        for (int level = chapter.firstLevel; level < chapter.firstLevel + chapter.levelCount; ++level)
            HoldAllKeysOf({level});
    }
    LoadSave::SaveInt("LVL_0_Discoverie", 3);  // power alone
    Play(0, "CoreV.0.1.");
    AwaitButtons();
    EXPECT_THAT(Events("Get_Key"), SizeIs(2));
    for (const char* achievement :
         {"Ask the Oracle", "Information \u0441ollector", "Mysteries of the past", "Keymaster"})
        EXPECT_TRUE(GameServices::Get().IsUnlocked(achievement)) << achievement;
    EXPECT_EQ(stage.TextOf("Result/Page/Files/Value"), "");
}

// Beside a count under way, a doubling would share its figures, and a level-up would write over its grant.
TEST_F(Result, DoublesOnlyOnceTheCountIsBankedAndOneAtATime) {
    Play(100);
    stage.Wait(2);
    auto& panel = stage.Part<FinalPanel>("Result");
    // Two seconds in, the count is still running, so this call must change nothing: 180 is banked,
    // not 360.
    panel.DoubleExp();
    AwaitButtons();
    EXPECT_EQ(ExpManager::GetCurExp(), 100 + kTwoKeysExp);
    // Of two calls in a row one takes effect, giving 360. The later call gives 540 and not 720, so
    // each adds the win's own 180 again instead of doubling what is stored. All of it stays under
    // the 700 of a level-up.
    panel.DoubleExp();
    panel.DoubleExp();
    stage.Wait(5);
    EXPECT_EQ(ExpManager::GetCurExp(), 2 * (100 + kTwoKeysExp));
    panel.DoubleExp();
    stage.Wait(5);
    EXPECT_EQ(ExpManager::GetCurExp(), 3 * (100 + kTwoKeysExp));
}

TEST_F(Result, ATutorialHasItsOwnWayOn) {
    Play(0, "Tutorial");
    stage.Wait(1.5f);
    EXPECT_FALSE(stage.Shown("Result"));
    const Tally requests(Scenes::RequestedEvent);
    stage.Tap("TutorialResult/Next");
    EXPECT_TRUE(stage.WaitUntil([&] { return requests.count == 1; }));
}

// Next comes in where the player may still be tapping the in-centre button, so it must not take those taps.
TEST_F(Result, EachCallOfNextAnnouncesIt) {
    Play(0);
    AwaitButtons();
    const Tally next(InterfaceCanvas::NextLevelEvent);
    // NextLevel itself has no guard against repeats and raises its event on each call, so what
    // limits a double tap on Next to one request lies before it.
    stage.Call("Interface/InterfaceCanvas.NextLevel");
    stage.Call("Interface/InterfaceCanvas.NextLevel");
    EXPECT_EQ(next.count, 2);
    EXPECT_TRUE(stage.Shown("NextLevelPanel"));
}

TEST_F(Result, NextTakesNoTapBeforeItHasComeIn) {
    struct Case {
        std::string scene, panel, next;
        float comingIn;
    };
    for (const Case& screen : {Case{kOracleLevel, "Result/Page/Buttons", "Result/Page/Buttons/Next", 0.3f},
                               Case{"Tutorial", "TutorialResult", "TutorialResult/Next", 1.1f}}) {
        SCOPED_TRACE(screen.scene);
        Play(0, screen.scene);
        const Tally requests(Scenes::RequestedEvent);
        ASSERT_FALSE(stage.Shown(screen.panel));
        // The finger goes down where Next will be before the panel shows, and lifts halfway
        // through its coming in. Neither that release nor the taps that follow may count as a
        // press.
        stage.hand.Down(stage.CentreOf(screen.next));
        ASSERT_TRUE(stage.WaitUntil([&] { return stage.Shown(screen.panel); }, 40));
        const float shown = Time::UnscaledNow();
        stage.Wait(screen.comingIn / 2);
        stage.hand.Up();
        // Tapping stops 0.05 seconds before the end of the coming in, so that no tap is begun at
        // the very moment when Next starts to accept them.
        while (Time::UnscaledNow() - shown < screen.comingIn - 0.05f)
            stage.hand.Tap(stage.CentreOf(screen.next));
        stage.Wait(1);
        EXPECT_EQ(requests.count, 0);
        stage.hand.Tap(stage.CentreOf(screen.next));
        EXPECT_TRUE(stage.WaitUntil([&] { return requests.count == 1; }));
    }
}

TEST(ChapterSummary, ShowsTheChaptersSumsAndAwardsIt) {
    Stage stage;
    // Times are stored in milliseconds and summed over the chapter: 3,600,000 + 125,999 is 1 hour,
    // 2 minutes and 5.999 seconds, and the rest of the last second is dropped.
    LoadSave::SaveFloat("LVL_72_Time", 3'600'000);
    LoadSave::SaveFloat("LVL_76_Time", 125'999);
    LoadSave::SaveInt("LVL_73_Discoverie", kAllKeysCode);
    stage.Open(R"(children:
      Transition: flow/transition
      Summary: {base: interface/chapter_summary, active: true, vars: {part: 8, keys: 15}, WhiteScreenInterface: {RandomAnims: []}})");
    stage.Wait(6);
    EXPECT_EQ(stage.Get<Text>("Summary/Page/Figures/Time/Value").text, "01:02:05");
    EXPECT_EQ(stage.Get<Text>("Summary/Page/Figures/Keys/Value").text, "3/15");
    EXPECT_TRUE(GameServices::Get().IsUnlocked("Chapter VII"));
}

TEST(ChapterSummary, PointsCreepThenRushThenCreep) {
    Stage stage;
    LoadSave::SaveInt(Keys::kPoints, 100);
    stage.Open("children: {Score: {Text: '', AnimateShowPoints: {_text: ., _Time: 2}}}");
    // The waits add up, so the text is read at 0.53, 1.53 and 2.13 seconds of a two-second run: a
    // quarter of the way in it shows just 1 of 100, at three quarters already 99.
    for (const auto& [wait, shown] : {std::pair{0.53f, "1"}, {1.0f, "99"}, {0.6f, "100"}}) {
        stage.Wait(wait);
        EXPECT_EQ(stage.Get<Text>("Score").text, shown);
    }
}

}  // namespace
}  // namespace test
