/*
 * Checks which achievements are reported, when, and how the achievements screen and the sign-in
 * button show the result. Progress is stored first, then a scene is opened and signed in to, and
 * the names that the game services report are gathered in order. The screen is read through its
 * text and rows, as a player would see them.
 */
#include "core/progress/load_save.h"
#include "core/progress/save_load_stats.h"
#include "services/report_achievement.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;
using ::testing::Contains;
using ::testing::ElementsAre;

// Being a Stage itself, the fixture lets its tests call Open, Wait and Tap directly, and each test
// gets a new one.
class Achievements : public ::testing::Test, public Stage {
protected:
    // The object that replays must be in the scene before the sign-in it answers. Progress has to
    // be stored before this is called.
    void SignInAndReplay() {
        Open("children: {Replay: {StartGameCenter: }}");
        GameServices::Get().SignIn();
        Wait(2);
    }

    static void GrantKeys(int chapter, int count) {
        while (count--) SaveLoadStats::AddKey(chapter);
    }

    // Declared before the connection whose handler fills it, so it is built first and destroyed
    // last.
    std::vector<std::string> reported;
    Connection watch =
        GameServices::Get().Reported.Connect([this](const std::string& name) { reported.push_back(name); });
};

// A second sign-in during a replay starts another beside it, until the first has done.
TEST_F(Achievements, AreReplayedInOrderAndAgainAtASecondSignIn) {
    LoadSave::SaveInt("UnlokcedLevel", 100);
    LoadSave::SaveInt("CoreHacked", 120);
    LoadSave::SaveInt("ModulDestroyedCount", 999);
    GrantKeys(0, 30);
    GrantKeys(7, 14);
    Open("children: {Replay: {StartGameCenter: }}");
    GameServices::Get().SignIn();
    // Stops after two reports, in the middle of the first replay, so that the second login finds
    // it still running.
    ASSERT_TRUE(WaitUntil([&] { return reported.size() == 2; }));
    GameServices::Get().LoginSucceeded.Raise();
    Wait(1);
    // One report from each of the two replays.
    EXPECT_THAT(reported, Contains("Ask the Oracle").Times(2));
    EXPECT_THAT(reported, Contains("Annihilation"));
    EXPECT_EQ(Object::FindByName("Replay"), nullptr);
    const size_t replayed = reported.size();
    GameServices::Get().LoginSucceeded.Raise();
    Wait(1);
    EXPECT_EQ(reported.size(), replayed) << "no replay once it has gone";
}

// Scene data may leave the chapter out: it is the first.
TEST_F(Achievements, AChapterAwardWithoutItsChapterIsTheFirsts) {
    Open("children: {Award: {GetOracleAchievement: }}");
    Frames();
    EXPECT_THAT(reported, ElementsAre("Chapter I"));
}

TEST_F(Achievements, AllThatAFinishedGameReplaysAreOnTheScreen) {
    for (const char* counter :
         {"NeuroCount", "CoreHacked", "ModulDestroyedCount", "AllDeathCount", "SwitchCount"})
        LoadSave::SaveInt(counter, 20000);
    LoadSave::SaveInt("UnlokcedLevel", 183);
    // -1 has all bits set, so every upgrade counts as owned.
    LoadSave::SaveInt("UpgradesVector", -1);
    for (int chapter = 0; chapter < 9; ++chapter) GrantKeys(chapter, 30);
    SignInAndReplay();
    EXPECT_EQ(reported.size(), 23u);
    // The escape is a Cyrillic letter that looks like a Latin c. The name matches only with that
    // letter in it.
    EXPECT_THAT(reported, Contains("Information \u0441ollector"));
    EXPECT_EQ(reported.back(), "Brave New World");

    Open("children: {Menu: {ShowLiderBoard: }}");
    Call("Menu/ShowLiderBoard.OnLeaderboard");
    Wait(0.5f);
    EXPECT_EQ(Get<Text>("Achievements/Count").text, "23 / 46");
}

TEST_F(Achievements, TheScreenSignsInListsEarnedOnesFirstAndCloses) {
    ReportAchievement::Report("Wisdom");
    Open("children: {Menu: {ShowLiderBoard: }}");
    Call("Menu/ShowLiderBoard.OnLeaderboard");
    Wait(0.5f);
    const Object& rows = (*this)["Achievements/Rows"];
    EXPECT_EQ(rows.Child(0)->Find("Title")->Get<Text>()->text, "Wisdom");
    EXPECT_TRUE(rows.Child(0)->Find("Earned")->IsActive());
    EXPECT_FALSE(rows.Child(1)->Find("Earned")->IsActive());

    // Going back from the first page wraps round to the last. At eight rows a page, 46 entries
    // fill five pages and leave six, so the row at index 7 is hidden there.
    Tap("Achievements/Previous");
    EXPECT_EQ(Get<Text>("Achievements/Page").text, "6 / 6");
    EXPECT_FALSE(rows.Child(7)->IsActive());
    hand.Press(Key::Escape);
    Wait(0.5f);
    EXPECT_EQ(Object::FindByName("Achievements"), nullptr);
}

TEST_F(Achievements, TheTwoReportersTranslateIdsEachInItsOwnWay) {
    Open(R"(
children:
  Story:
    PublicReportAchievement: grp.calvorinth.Oracle_passed
    PublicReportAchievementsList: [grp.calvorinth.Oracle_passed, grp.calvorinth.End1]
)");
    Call("Story/PublicReportAchievement.ReportAchievement_");
    // The list has two entries, so -1 and 2 fall outside it and must add nothing. The same
    // Oracle_passed id becomes "Army of clones" through the single reporter and "Electron" through
    // the list.
    for (const int index : {-1, 0, 1, 2})
        Call(format("Story/PublicReportAchievementsList.ReportAchievement_({})", index));
    EXPECT_THAT(reported, ElementsAre("Army of clones", "Electron", "Calvomind"));
}

TEST(SignInButton, ShowsWhatAPressWouldDo) {
    Stage stage(
        "children: {Button: {Image: , Text: , GoogleSignInOut: {SVGImage: ., text: ., SignIn: [0, 1, 0]}}}");
    stage.Frames();
    const Text& label = stage.Get<Text>("Button");
    EXPECT_EQ(label.text, "Sign in");
    stage.Call("Button/GoogleSignInOut.SightInOut");
    // Signing in takes a moment, so the label is read after a wait. Signing out shows after a
    // single frame.
    stage.Wait(0.5f);
    EXPECT_EQ(label.text, "Sign out");
    // The colour given as SignIn is worn while signed in, when the label offers to sign out.
    EXPECT_EQ(stage.Get<Image>("Button").color, Color(0, 1, 0));
    stage.Call("Button/GoogleSignInOut.SightInOut");
    stage.Frames();
    EXPECT_EQ(label.text, "Sign in");
}

}  // namespace
}  // namespace test
