/*
 * Plays dialogues, riddles, choices, thoughts, the countdown and the credits, and compares what is
 * on screen with the text tables. Most tests go through Theatre: Approach gets past the opening
 * card to the first phrase, and each Press waits long enough for the next phrase to reach full
 * opacity, before which Line reads as empty. DialogueInterface steps through the phrases and
 * raises events at its turning points, while cues and questions hold it until they are resumed.
 * Answers and progress are stored through LoadSave and Preferences, where later scenes find them.
 */
#include "core/localisation/localize_text.h"
#include "core/progress/load_save.h"
#include "engine/data/files.h"
#include "interface/level_stage.h"
#include "story/dialogue/dialogue_cues.h"
#include "story/dialogue/dialogue_interface.h"
#include "support/folders.h"
#include "support/scene_requests.h"

namespace test {
namespace {

using testing::HasSubstr;

// Expected words are looked up, not written out here, so rewording a line breaks no test. The
// language is named, so the result stays English while the game shows another.
std::string English(std::string_view dialogue, std::string_view id) {
    return LocalizeTextAsset::GetTextIn("English", "Dialogues", dialogue, id);
}

// Built on LevelStage, so that a test can go on from a riddle into the level its answer affects.
class Theatre : public LevelStage {
public:
    const Text& Phrase() const { return Get<Text>("Talk/Phrase"); }
    // Empty while there is nothing to read.
    std::string Line() const { return Phrase().color.a == 1 ? Phrase().text : ""; }

    // The default wait outlasts the change from one phrase to the next, so Line can be read right
    // after it. Shorter waits serve the menus and looks at the middle of a change.
    void Press(std::string_view button, float seconds = 2.5f) {
        Tap(button);
        Wait(seconds);
    }

    void Approach() {
        Wait(1);
        Press("Continue");
    }

    // The approach shows the first line; three more presses bring the question, with its answers
    // ready to be pressed.
    void ReachRiddle(const std::string& scene) {
        Load(scene);
        Approach();
        for (int line = 0; line < 3; ++line) Press("Next");
    }
};

TEST(Dialogue, WaitsForTheAwakeningAndLeavesAfterItsLastLine) {
    Theatre stage;
    const Tally awakenings(DialogueInterface::ActivateGuardianEvent);
    stage.Load("5_Prologue_Angel");
    stage.Approach();
    EXPECT_EQ(LoadSave::LoadInt(Keys::kCurrentLevelMap), 5);
    EXPECT_EQ(stage.Line(), English("Prologue", "Line1"));
    const Color guardians = stage.Phrase().color;
    stage.Press("Next");
    // The second line has another speaker, which shows in the colour of the phrase.
    EXPECT_NE(stage.Phrase().color, guardians);

    // This Next brings the awakening in place of Line3: there is nothing to read and the music is
    // slowed.
    stage.Press("Next", 2);
    EXPECT_EQ(stage.Line(), "");
    EXPECT_LT(stage.Get<AudioSource>("Music").pitch, 0.6f);
    // A Next during the awakening must not count. Three seconds later Line3 is up, not Line4, and
    // the music is back at its pitch.
    stage.Call("Talk/DialogueInterface.Next");
    stage.Wait(3);
    EXPECT_EQ(stage.Line(), English("Prologue", "Line3"));
    EXPECT_EQ(stage.Get<AudioSource>("Music").pitch, 1);

    for (int line = 4; line <= 9; ++line) {
        stage.Press("Next");
        EXPECT_EQ(stage.Line(), English("Prologue", format("Line{}", line)));
    }
    // Line9 is the last, so this Next ends the dialogue. The change of language arrives while the
    // scene is leaving and must keep the old text without looking for a tenth phrase.
    stage.Tap("Next");
    LocalizeTextAsset::LanguageChoosed("English");  // with no phrase left to show
    EXPECT_EQ(stage.Phrase().text, English("Prologue", "Line9"));
    EXPECT_EQ(NextSceneAskedFor(stage), "6_Tutorial_Launch");
    // The awakening happens once, however many lines follow it.
    EXPECT_EQ(awakenings.count, 1);
    EXPECT_EQ(LoadSave::LoadInt(Keys::kUnlokcedLevel), 6);
}

TEST(Dialogue, ChangesLanguageFromItsMenuAndCanBeSkipped) {
    Theatre stage;
    // The folder is added before the scene loads, so that its German texts are there for the menu
    // to switch to.
    Shared<DataFiles>().AddFolder(DataFolders().front() / "translated");
    stage.Load("5_Prologue_Angel");
    stage.Approach();
    // The languages lie two pages below the pause menu, so two Backs are needed before Resume.
    for (const char* button :
         {"OpenMenu", "OpenSettings", "OpenLanguages", "German", "Back", "Back", "Resume"})
        stage.Press(button, 0.5f);
    // A German entry that fell back on the English would pass the next check, so the difference is
    // checked as well.
    EXPECT_NE(stage.Line(), English("Prologue", "Line1"));
    EXPECT_EQ(stage.Line(), LocalizeTextAsset::GetTextIn("German", "Dialogues", "Prologue", "Line1"));
    // The title is read once, as the scene starts, and keeps its language, on to the Vureru's line too.
    const Text& title = stage.Get<Text>("Talk/Title");
    EXPECT_EQ(title.text, English("Prologue", "Title"));
    stage.Press("Next");
    EXPECT_EQ(title.text, English("Prologue", "Title"));
    stage.Tap("Skip");
    EXPECT_EQ(NextSceneAskedFor(stage), "6_Tutorial_Launch");
}

// Its line is as large as the menu's buttons: under the menu it would read across them.
TEST(Dialogue, ItsLineStepsAsideForThePauseMenuAndComesBackAsItWas) {
    Theatre stage;
    stage.Load("5_Prologue_Angel");
    stage.Approach();
    ASSERT_EQ(stage.Line(), English("Prologue", "Line1"));
    stage.Press("OpenMenu", 1);
    EXPECT_FALSE(stage.Phrase().Self().IsActive());
    stage.Press("Resume", 1);
    // Line is empty unless the phrase is fully opaque, so this also checks that the phrase did not
    // come back half faded.
    EXPECT_EQ(stage.Line(), English("Prologue", "Line1"));
}

TEST(Dialogue, ACueHoldsItsPhraseAndASkipUntilItIsResumed) {
    for (const bool skip : {false, true}) {
        Theatre stage;
        const Tally ends(DialogueInterface::EndDialogueEvent);
        // PhraseNumEvent counts from zero, so the cue meets the second phrase, the one that Next
        // leads to. It sets Act to 7 and holds the dialogue before Line2 can be read.
        stage.Open(R"(
            base: story/dialogue
            vars: {lines: [Guardian, Angel, Vureru]}
            children:
              Prop: {Animator: {parameters: {Act: 0}, states: {Still: {}}}}
            set:
              Talk/DialogueInterface.PhraseNumEvents:
                {PhraseNumEvent: 1, StopDialogue: true, animators: /Prop, SetInts: {IntName: Act, IntValue: 7}})");
        stage.Approach();
        stage.Press("Next");
        EXPECT_EQ(stage.Line(), "");
        EXPECT_EQ(stage.Get<Animator>("Prop").GetInt("Act"), 7);
        // Skip is taken while the cue holds, but the end must wait for the cue.
        if (skip) stage.Press("Skip");
        EXPECT_EQ(ends.count, 0);

        stage.Call("Talk/ContinueDialogue.ContinueDialogue_");
        // A kept skip ends the dialogue within the call that resumes it. Without one there is no
        // end, and Line2 follows once it has faded in.
        EXPECT_EQ(ends.count, skip);
        if (skip) continue;
        stage.Wait(2);
        EXPECT_EQ(stage.Line(), English("Prologue", "Line2"));
    }
}

TEST(Dialogue, EachStartOfItsAnimationFadesTheButtonsInBesideTheLast) {
    Theatre stage;
    stage.Load("5_Prologue_Angel");
    stage.Approach();
    Image& skip = stage.Get<Image>("Talk/Controls/Corner/Skip/Icon");
    // Cleared by hand, so that the fades have the whole gap to close.
    skip.color.a = 0;
    GuardianEndGlitch::EndDialogueAnimationEvent.Raise();
    GuardianEndGlitch::EndDialogueAnimationEvent.Raise();
    // Two fades of two steps each leave 0.9 to the fourth power, 0.6561, of the gap, so the alpha
    // comes to 0.3439. A single fade would reach only 0.19.
    stage.Frames();
    // Two fades, each closing a tenth of the gap in each frame.
    EXPECT_NEAR(skip.color.a, 1 - std::pow(0.9f, 4), 1e-4f);
}

TEST(Dialogue, StopsAllItDoesWhenItIsSwitchedOff) {
    Theatre stage;
    stage.Load("5_Prologue_Angel");
    stage.Approach();
    stage.Tap("Next");
    stage.Frames();
    // The Next above began a change of phrase, and the switch falls in the middle of it. A fade
    // that ran on without its component would alter the colour during the wait.
    stage.Get<DialogueInterface>("Talk").SetEnabled(false);
    const Text& phrase = stage.Phrase();
    const Color color = phrase.color;
    stage.Wait(2);
    EXPECT_EQ(phrase.color, color);
}

TEST(Dialogue, ASkipAfterTheEndSendsTheBodiesToTheEndAgain) {
    Theatre stage;
    stage.Load("5_Prologue_Angel");
    stage.Approach();
    stage.Call("Talk/DialogueInterface.Skip");
    Animator& spark = stage.Get<Animator>("Stage/Spark");
    EXPECT_EQ(spark.GetInt("DialogueInt"), 4);
    // Moved off its final 4 by hand: only a second Skip that writes the value again can bring it
    // back, not one that returns early because the end was already reached.
    spark.SetInt("DialogueInt", 2);
    stage.Call("Talk/DialogueInterface.Skip");
    EXPECT_EQ(spark.GetInt("DialogueInt"), 4);
}

// The Vureru and the Angel speak here too; the title stays the dialogue's own.
TEST(Dialogue, ItsTitleIsItsOwnWhoeverSpeaks) {
    Theatre stage;
    stage.Load("20_Oracle_Midway");
    stage.Approach();
    const Text& title = stage.Get<Text>("Talk/Title");
    // Later lines are compared with the title's own alpha at the first line, so a title that faded
    // along with the phrases would be noticed.
    const float opaque = title.color.a;
    for (int line = 1; line <= 8; ++line) {
        EXPECT_EQ(stage.Line(), English("OracleMidway", format("Line{}", line)));
        EXPECT_EQ(title.text, English("OracleMidway", "Title")) << line;
        EXPECT_EQ(title.color.a, opaque) << line;
        if (line < 8) stage.Press("Next");
    }
}

TEST(Dialogue, APartingEndsInTheChaptersSummary) {
    Theatre stage;
    // The scene's name decides what follows: opened as 32_Oracle_Parting, the summary leads on to
    // 33_Demo_Clone.
    stage.Open("{base: story/parting, vars: {part: 0, keys: 30}}", "32_Oracle_Parting");
    stage.Approach();
    stage.Press("Next");
    stage.Tap("Summary/Page/Next");
    EXPECT_EQ(NextSceneAskedFor(stage), "33_Demo_Clone");
}

TEST(Dialogue, ASummaryCountsKeysOnlyWhereTheChaptersLevelsShowThem) {
    for (const auto& [parting, counted] :
         {std::pair{"115_Cage_Escape", false}, {"157_Warrior_Parting", true}}) {
        Theatre stage;
        stage.Load(parting);
        stage.Approach();
        // Skip leads to the summary, not past it. The page takes time to appear, so its button is
        // waited for before the figures are read.
        stage.Press("Skip");
        ASSERT_TRUE(stage.WaitUntil([&] { return drive::IsShown(stage["Summary/Page/Next"]); })) << parting;
        EXPECT_EQ(drive::IsShown(stage["Summary/Page/Figures/Keys"]), counted) << parting;
        EXPECT_TRUE(drive::IsShown(stage["Summary/Page/Figures/Time"])) << parting;
    }
}

TEST(Dialogue, IsRefusedWithoutPhrasesOrMusic) {
    Stage stage;
    // Each scene is spoilt by one empty list, and the error must name the part concerned.
    EXPECT_THAT(stage.ErrorOf("{base: story/dialogue, vars: {lines: []}}"), HasSubstr("Dialogue"));
    EXPECT_THAT(stage.ErrorOf("{base: story/dialogue, set: {Music/DialogueMusic.Tracks: []}}"),
                HasSubstr("Tracks"));
}

TEST(Riddles, ThreeRightAnswersEarnWisdom) {
    // One stage serves all three riddles, because the answers have to add up from scene to scene.
    Theatre stage;
    for (const auto& [scene, answer] : {std::pair{"121_Joker_Riddle1", "Answer2"},
                                        {"126_Joker_Riddle2", "Answer3"},
                                        {"131_Joker_Riddle3", "Answer1"}}) {
        // Checked before each riddle, so two right answers are shown not to be enough.
        EXPECT_FALSE(GameServices::Get().IsUnlocked("Wisdom"));
        stage.ReachRiddle(scene);
        // A question cannot be skipped: the button is hidden until an answer is given.
        EXPECT_FALSE(drive::IsShown(*drive::FindObject("Skip")));
        stage.Press(answer);
        stage.Tap("Skip");
        EXPECT_EQ(NextSceneAskedFor(stage), Scenes::NameOf(Scenes::IndexOf(scene) + 1));
    }
    EXPECT_TRUE(GameServices::Get().IsUnlocked("Wisdom"));
    // The default of -1 shows that each lock was written as 0 and is not merely absent.
    for (const char* lock : {"FireJokerDisable", "SpeedJokerDisable", "SuperJokerDisable"})
        EXPECT_EQ(Preferences::GetInt(lock, -1), 0) << lock;
}

TEST(Riddles, AWrongAnswerIsSpokenMockedAndLocksItsAbility) {
    Theatre stage;
    stage.ReachRiddle("121_Joker_Riddle1");
    stage.Press("Answer3", 3);
    // The chosen answer is spoken first as a line of its own; the mockery follows at the next
    // press.
    EXPECT_EQ(stage.Line(), English("Riddle1", "Answer3"));
    stage.Press("Next");
    EXPECT_EQ(stage.Line(), English("Riddle1", "Wrong5"));
    EXPECT_EQ(Preferences::GetInt("TrueJokerAnswer1", -1), 0);

    // The stored answer reaches the next level: the first riddle locks Fire and leaves Crazy open.
    // The lock's own flag is read, whether or not the menu around it is open.
    stage.OpenLevel("122_JokerV.0.3.");
    EXPECT_TRUE(stage["Interface/AbilityMenu/Wheel/Fire/Face/Locked"].IsOwnActive());
    EXPECT_FALSE(stage["Interface/AbilityMenu/Wheel/Crazy/Face/Locked"].IsOwnActive());
}

TEST(Choice, StoresWhichWasTakenAndSkipsLinesThatDoNotExist) {
    for (const int taken : {0, 1}) {
        Theatre stage;
        // The second answer swaps lines by number, counted from zero: entry 1 puts Wrong5 in the
        // place of Line2, while entry 40 has no line to replace and is passed over.
        stage.Open(R"(
            base: story/choice
            vars:
              lines: [Vureru, Guardian]
              otherwise: [{LineNum: 40, StringId: Wrong6}, {LineNum: 1, StringId: Wrong5}])");
        stage.Approach();
        stage.Press(format("Answer{}", taken + 1), 3);
        // The answer is stored from zero: Answer1 as 0, Answer2 as 1.
        EXPECT_EQ(Preferences::GetInt(Keys::kUnitPrincess, -1), taken);
        stage.Press("Next");
        EXPECT_EQ(stage.Line(), English("Riddle1", taken ? "Wrong5" : "Line2"));
    }
}

TEST(Thought, ShowsTheLineOfItsSceneAndLeavesByItselfOrAtATouch) {
    for (const bool touched : {false, true}) {
        Stage stage;
        stage.Load("15_Thought_OracleV.0.3.");
        stage.Wait(0.5f);
        // The chapter and version in the scene's name, Oracle and V.0.3, pick the line.
        EXPECT_EQ(stage.Get<Text>("Page/Words").text,
                  LocalizeTextAsset::GetText("GlitchPhrases", "Oracle", "V.0.3"));
        if (touched) stage.hand.Tap(At(0.5f, 0.5f));
        // A touch brings the request within the first span. Untouched, the thought outstays that
        // span and leaves during the next.
        EXPECT_EQ(NextSceneAskedFor(stage, 2).empty(), !touched);
        if (!touched) {
            EXPECT_EQ(NextSceneAskedFor(stage, 2), "16_OracleV.0.4.");
        }
    }
}

TEST(Countdown, CountsToItsDateAndPastItAndIgnoresAnImpossibleOne) {
    using namespace std::chrono_literals;
    const auto shown = [](int day, std::chrono::milliseconds left) {
        Stage stage(format(R"(
            children:
              Cell:
                WorldText:
                FinalSceneTimeSheet: {{textMesh: ., TargetYear: 2040, TargetMonth: 2, TargetDay: {}}})",
                           day));
        // The clock is set to the given time before the first of February, so a negative value
        // puts it past the date.
        Clock::Get().SetLocalTime(*Calendar::Date(2040, 2, 1) - left);
        stage.Frames();
        const std::string line = LocalizeTextAsset::GetText("GlitchPhrases", "FinalCellScene", "Angel");
        // The spoken line comes first in the text; only what follows it is compared.
        return stage.Get<WorldText>("Cell").text.substr(line.size());
    };
    // 250 days are written as 02:50, then come hours, minutes, seconds and hundredths. The 5.692
    // seconds have run down to 5.67 by the time the frames are done.
    EXPECT_EQ(shown(1, 250 * 24h + 3h + 4min + 5692ms), "\n02:50:03:04:05:67");
    // Past the date each part carries its own sign: five minutes over shows as -05, and the frames
    // just run as -01 hundredths.
    EXPECT_EQ(shown(1, -5min), "\n00:00:00:-05:00:-01");
    // February has no 30th, so no count is added to the line.
    EXPECT_EQ(shown(30, 1h), "");
}

TEST(Choice, AnAnswerThatDoesNotExistCountsAsTheOtherOneAndIsNotSpoken) {
    Theatre stage;
    stage.Open("{base: story/choice, vars: {lines: [Vureru, Guardian], otherwise: []}}");
    stage.Approach();
    // No button stands for a 7, so the popup's hook is called directly. It is stored as 1, like
    // the second answer, and the dialogue goes on with Line1 without speaking any answer.
    stage.Call("Talk/Question/ChooseDialoguePopup.ChooseAnswer(7)");
    stage.Call("Talk/Question/ChooseDialoguePopup.HidePanel");
    ContinueDialogue::ContinueDialogueEvent.Raise();
    stage.Wait(3);
    EXPECT_EQ(Preferences::GetInt(Keys::kUnitPrincess, -1), 1);
    EXPECT_EQ(stage.Line(), English("Riddle1", "Line1"));
}

// Whoever faces the Vureru in a talk takes a bow in the credits.
TEST(Credits, BowToEveryoneWhoSpeaks) {
    // The part of a picture's name between a folder and what follows it.
    const auto who = [](std::string_view name, std::string_view folder) {
        // With the folder "figures/", the name "figures/abc/def" gives "abc". If no second slash
        // follows, find returns npos, the count stays far beyond the length and substr takes the
        // rest. A picture from another folder gives an empty string.
        return name.starts_with(folder)
                   ? std::string(name.substr(folder.size(), name.find('/', folder.size()) - folder.size()))
                   : std::string();
    };
    Stage stage;
    std::set<std::string> speakers, bows;
    for (int index = 0; index < Scenes::Count(); ++index) {
        if (!Scenes::IsMade(index)) continue;
        stage.Load(Scenes::NameOf(index));
        const Object* throne = Object::FindByName("Throne");
        // A scene without a throne has no one facing the Vureru and adds no speaker.
        if (!throne) continue;
        for (const Sprite* sprite : const_cast<Object*>(throne)->GetAllInChildren<Sprite>(true)) {
            if (const std::string name = who(sprite->picture.Name(), "figures/"); !name.empty())
                speakers.insert(name);
        }
    }
    // An empty set is a subset of any other, so the search must first prove that it found speakers
    // at all.
    ASSERT_GT(speakers.size(), 5u);
    // The mind itself is named by the title at the top.
    speakers.erase("core");
    stage.Load("186_Credits");
    for (const Image* image : Object::FindComponents<Image>()) {
        if (const std::string name = who(image->picture.Name(), "emblems/"); !name.empty()) bows.insert(name);
    }
    // The credits may bow to more figures than these, but not to fewer.
    EXPECT_THAT(speakers, testing::IsSubsetOf(bows));
}

}  // namespace
}  // namespace test
