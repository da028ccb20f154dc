/*
 * Checks how the player's progress is computed, stored and read back: level numbers from scene
 * names, statistics, upgrades, experience and the marks that scenes leave as they are played. The
 * values lie in LoadSave and Preferences under plain string keys, so a test can plant a raw or
 * damaged value there and read it through the game's own methods. The later tests put a store of
 * their own in place with Preferences::Provide, after the stage is made and before the scene
 * opens, and follow the notices that tell the player of failing writes or of a damaged store.
 */
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "core/progress/save_load_stats.h"
#include "core/progress/upgrade_manager.h"
#include "core/scene_name.h"
#include "interface/level_stage.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;
using ::testing::ElementsAre;

// The level is not read off the scene's own number: 180 gives level 1, while 160 gives 67. A name
// without a number gets the same pair as the first scene here, 0 and 1.
TEST(SceneName, GivesLevelAndAnalyticsNumbers) {
    const struct {
        std::string_view name;
        int level, analytics;
    } cases[] = {
        {"11_OracleV.0.1.", 0, 1},      {"77_OracleRebornV.0.3.", 2, 36}, {"99_JokPrincessV.1.0.", 39, 48},
        {"134_JokerV.1.1.", 56, 66},    {"145_WarriorV.0.5.", 61, 71},    {"148_WarriorV.0.6.", 62, 73},
        {"160_PrincessV.0.1.", 67, 79}, {"180_CoreV.0.2.", 1, 91},        {"Nameless", 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelNumberOf(c.name), c.level) << c.name;
        EXPECT_EQ(AnalyticsNumberOf(c.name), c.analytics) << c.name;
    }
}

// Levels 46 and 55 belong to part 5 and 56 does not, so the sums are 1 + 2 = 3, 10 + 20 = 30 and
// 1000 + 2000 = 3000. The five discoveries are the three set here and the two keys: the first key
// fills the gap in level 46, the second opens the first slot of 47.
TEST(Statistics, ChaptersSumTheirOwnLevelsAndGrantKeysInOrder) {
    Stage stage;
    SaveLoadStats::SetStat(46, 1, 10, 1000, {true, true, false});
    SaveLoadStats::SetStat(55, 2, 20, 2000, {false, false, true});
    SaveLoadStats::SetStat(56, 4, 40, 4000, {true, true, true});
    // The three flags are stored as one code, not as a bit mask: the first two together give 4 and
    // the third alone gives 3.
    EXPECT_EQ(LoadSave::LoadInt("LVL_46_Discoverie"), 4);
    EXPECT_EQ(LoadSave::LoadInt("LVL_55_Discoverie"), 3);

    SaveLoadStats::AddKey(5);
    SaveLoadStats::AddKey(5);
    EXPECT_THAT(SaveLoadStats::GetLevelStat(47).Discoverie, ElementsAre(true, false, false));
    const SaveLoadStats::PartStats joker = SaveLoadStats::GetPartStat(5);
    EXPECT_EQ(std::tuple(joker.ConnectionTerminated, joker.DataDestroyed, joker.Time, joker.DiscoverieNum),
              std::tuple(3, 30, 3000.0f, 5));

    SaveLoadStats::ResetStats();
    EXPECT_EQ(SaveLoadStats::GetPartStat(5).DiscoverieNum, 0);
    EXPECT_EQ(SaveLoadStats::GetPartStat(5).ConnectionTerminated, 0);
}

TEST(Upgrades, EveryBitIsItsOwnTheHighestIncluded) {
    using enum UpgradeManager::Upgrades;
    Stage stage;
    UpgradeManager::SetUpgradesVector(NormalMod, true);
    UpgradeManager::SetUpgradesVector(Null, true);
    EXPECT_TRUE(UpgradeManager::GetUpgradeFlag(Null));
    // Clearing Null must leave NormalMod's bit 29 as it was, so the stored number ends as that bit
    // alone.
    UpgradeManager::SetUpgradesVector(Null, false);
    EXPECT_EQ(LoadSave::LoadInt("UpgradesVector"), 1 << 29);
}

TEST(Experience, ALevelUpCarriesTheRestOver) {
    Stage stage;
    LoadSave::SaveInt("CurLVL", 3);
    ExpManager::SetCurEXP(900);
    EXPECT_EQ(ExpManager::LVLup(12.5f), 4);
    EXPECT_EQ(ExpManager::GetCurExp(), 0);
    EXPECT_EQ(ExpManager::GetRecExp(), 12.5f);
    EXPECT_EQ(Analytics::Get().Recorded("player_level").at(0).value, Analytics::Value(4));
}

// Experience and player levels are read as they are stored, however far the player has gone.
TEST(Experience, IsReadAsStored) {
    Stage stage;
    LoadSave::SaveInt("CurLVL", 85);
    LoadSave::SaveInt("CurEXP", -3);
    EXPECT_EQ(ExpManager::GetCurExp(), -3);
    EXPECT_EQ(ExpManager::LVLup(0), 86);
    EXPECT_EQ(ExpManager::GetCurLVL(), 86);
}

TEST(Progress, ADamagedStoreReadsAsSoundDefaults) {
    Stage stage;
    // Three kinds of damage: a discovery code of 8, text where the time should be a number, and a
    // part number of 11. They read as 0, 0 and Oracle.
    LoadSave::SaveInt("LVL_0_Discoverie", 8);
    Preferences::SetString("LVL_0_Time", "long");
    LoadSave::SaveInt("CurrentPart", 11);
    EXPECT_EQ(SaveLoadStats::GetPartStat(-1).DiscoverieNum, 0);
    EXPECT_EQ(SaveLoadStats::GetLevelStat(0).Time, 0);
    EXPECT_EQ(SaveLoadStats::GetCurrentPart(), SaveLoadStats::Parts::Oracle);
}

TEST(Progress, OnlyAFirstVisitToThePrologueChoosesNormal) {
    // An unlocked level of 3 stands for the first visit and 4 for a later one. A Stage of its own
    // for each keeps the first choice from showing in the second.
    for (const int unlocked : {3, 4}) {
        Stage stage;
        LoadSave::SaveInt("UnlokcedLevel", unlocked);
        stage.Open("children: {Mark: {SetNormalModOnFirstRun: }}", "0_3_Citate");
        stage.Frames();
        EXPECT_EQ(UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod), unlocked == 3);
    }
}

TEST(Progress, MarksMovePlayOnButNeverBack) {
    // The mark moves 94 and 96 on to 97 but leaves 93 alone, so this is no plain maximum.
    // CurrentLevelMap is written along with a move; without one it still reads 0.
    for (const auto& [stored, moved] : {std::pair{93, 93}, {94, 97}, {96, 97}, {97, 97}}) {
        Stage stage;
        LoadSave::SaveInt("UnlokcedLevel", stored);
        stage.Open("children: {Mark: {CheckUnlokcedLevelAndSet: }}");
        stage.Frames();
        EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), moved) << stored;
        EXPECT_EQ(LoadSave::LoadInt("CurrentLevelMap"), moved == stored ? 0 : moved) << stored;
    }
    // The scene's number 20 plus CurrentPlus 2 gives 22. The map takes 22 either way, while the
    // unlocked level rises from 10 to 22 and stays at 40 when it is already higher.
    for (const int unlocked : {10, 40}) {
        Stage stage;
        LoadSave::SaveInt("UnlokcedLevel", unlocked);
        stage.Open("children: {Mark: {SetCurrentLevelMapOnStart: {CurrentPlus: 2}}}", "20_Oracle_Midway");
        stage.Frames();
        EXPECT_EQ(LoadSave::LoadInt("CurrentLevelMap"), 22);
        EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), std::max(unlocked, 22));
    }
}

TEST(Progress, TheTestersCounterAddsToTheLifetimeCount) {
    Stage stage;
    LoadSave::SaveInt("ModulDestroyedCount", 1000);
    stage.Open("children: {Counter: {Text: , AddModulDestroyedCount: {AddCount: 250, text: .}}}");
    stage.Call("Counter/AddModulDestroyedCount.Add");
    EXPECT_EQ(LoadSave::LoadInt("ModulDestroyedCount"), 1250);
    EXPECT_EQ(stage.Get<Text>("Counter").text, "ModulDestroyedCount 1250\n+ 250");
}

// A store on a disk that fills and empties, or that may only be read, at the test's word.
class StoreOnADisk final : public Preferences {
public:
    bool full = false;
    bool readOnly = false;

private:
    // The flags take effect at a write and not when they are flipped, so a test that changes one
    // needs a write before the failure or the recovery is noticed.
    void Commit(std::string_view /*key*/, const Value& /*value*/) override {
        readOnly_ = readOnly;
        SetKeeping(!full && !readOnly, "the disk is full");
    }
};

constexpr std::string_view kScene = "children: {UnsavedProgress: services/unsaved_progress}";
constexpr std::string_view kWords = "Progress cannot be saved: the disk is full or read-only";
constexpr std::string_view kReadOnlyWords = "Progress cannot be saved: the saved game is read-only";

// Counts active labels whose whole text equals the words, so a notice that is hidden, or that says
// something else, is not counted.
int NoticesShown(std::string_view saying = kWords) {
    return static_cast<int>(std::ranges::count_if(Object::FindComponents<Text>(), [&](const Text* words) {
        return words->Self().IsActive() && words->text == saying;
    }));
}

class UnsavedProgress : public testing::Test {
protected:
    // How many notices come as the store is next written to.
    int NoticesOnWriting() {
        Preferences::SetInt("counter", Preferences::GetInt("counter") + 1);
        stage.Frames();
        const int shown = NoticesShown();
        // Waiting for the notice to go keeps it out of the next count.
        EXPECT_TRUE(stage.WaitUntil([&] { return NoticesShown() == 0; })) << "they go by themselves";
        return shown;
    }

    Stage stage;
    StoreOnADisk& store = Preferences::Provide<StoreOnADisk>();
};

// A spell runs from the first failing write to the next one that succeeds. That is why full is set
// back to false and the store written to between the notices: without that, the next failure would
// belong to the same spell and show 0.
TEST_F(UnsavedProgress, EachSpellOfFailingWritesIsToldOnceOnWhateverScreenIsUp) {
    stage.Open(kScene);
    stage.Wait(1);
    EXPECT_EQ(NoticesShown(), 0);
    EXPECT_EQ(NoticesOnWriting(), 0);

    store.full = true;
    EXPECT_EQ(NoticesOnWriting(), 1);
    EXPECT_EQ(NoticesOnWriting(), 0) << "the same spell";
    store.full = false;
    EXPECT_EQ(NoticesOnWriting(), 0);

    stage.Open("children: {Elsewhere: }");
    store.full = true;
    EXPECT_EQ(NoticesOnWriting(), 1) << "in a scene without a notice of its own";
    store.full = false;
    EXPECT_EQ(NoticesOnWriting(), 0);

    stage.Open(kScene);  // the first scene again
    store.full = true;
    EXPECT_EQ(NoticesOnWriting(), 1);
}

TEST(UnsavedProgressAtTheStart, IsToldInThePlayersLanguageAndInTheStoresOwnWords) {
    const struct {
        bool readOnly;
        const char* notice;
        const char* words;
    } kCases[] = {
        {false, "Notice", "Der Fortschritt kann nicht gespeichert werden: Der Datenträger ist voll"},
        {true, "ReadOnlyNotice",
         "Der Fortschritt kann nicht gespeichert werden: Der Spielstand ist schreibgeschützt"},
    };
    for (const auto& [readOnly, notice, words] : kCases) {
        SCOPED_TRACE(notice);
        Stage start;
        StoreOnADisk& disk = Preferences::Provide<StoreOnADisk>();
        disk.full = !readOnly;
        disk.readOnly = readOnly;
        // This write is already a failing one, so the trouble is older than the scene that tells
        // of it. The language still reads back as German in this run.
        Preferences::SetString("Language", "German");
        start.Open(kScene);
        start.Wait(1.2f);
        EXPECT_THAT(start.Get<Text>(format("UnsavedProgress/{}/Card/Words", notice)).text,
                    ::testing::StartsWith(words));
        EXPECT_TRUE(start[format("UnsavedProgress/{}", notice)].IsActive());
        EXPECT_EQ(NoticesShown(start.Get<Text>(format("UnsavedProgress/{}/Card/Words", notice)).text), 1);
    }
}

// Told once at the start is soon forgotten: it is told again where the loss is felt. In a level that is at
// the first launch, which takes the level's card and the pad away.
TEST(UnsavedProgressInPlay, IsToldAgainAtTheRunsFirstLaunchAndAtEachResult) {
    LevelStage stage;
    Preferences::Provide<StoreOnADisk>().readOnly = true;
    LevelStage::Grant(Upgrades::NormalMod);
    stage.Open(kScene);
    ASSERT_TRUE(stage.WaitUntil([] { return NoticesShown(kReadOnlyWords) == 1; }, 1.5f)) << "at the start";
    EXPECT_EQ(NoticesShown(kWords), 0);
    ASSERT_TRUE(stage.WaitUntil([] { return NoticesShown(kReadOnlyWords) == 0; }));

    // The launch tells once for the whole run, so the second round expects 0 there, but both
    // rounds expect 1 at the result.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first level" : "a later level");
        stage.OpenLevel();
        stage.Wait(1);
        EXPECT_EQ(NoticesShown(kReadOnlyWords), 0) << "as the level starts";
        stage.Launch();
        stage.Frames();
        EXPECT_EQ(NoticesShown(kReadOnlyWords), first ? 1 : 0) << "at the first launch";
        // The launch notice has to be gone first, or it would be counted again at the result.
        ASSERT_TRUE(stage.WaitUntil([] { return NoticesShown(kReadOnlyWords) == 0; }));
        stage.OpenLevel();
        stage.Win(10);
        stage.Frames();
        EXPECT_EQ(NoticesShown(kReadOnlyWords), 1) << "at the result";
    }
}

// A store that was found damaged and set aside as the run began.
class StoreSetAside final : public Preferences {
public:
    StoreSetAside() { keptAside_ = "preferences.db.unreadable-2"; }
};

constexpr std::string_view kPassing = "children: {Dark: }";

// Once, in the player's language, naming the file kept; a scene that passes by itself, like a gate with
// nothing to ask, or one without a notice of its own, leaves the word for the next that has one.
TEST(StoreSetAsideAtTheStart, IsToldOnceWhereThePlayerStays) {
    const struct {
        const char* language;
        const char* words;
    } kCases[] = {
        {"English",
         "The saved game was damaged, and play starts afresh.\nIt is kept as preferences.db.unreadable-2"},
        {"German",
         "Spielstand beschädigt, das Spiel beginnt neu.\nAufbewahrt als preferences.db.unreadable-2"},
    };
    for (const auto& [language, words] : kCases) {
        SCOPED_TRACE(language);
        Stage start;
        Preferences::Provide<StoreSetAside>();
        Preferences::SetString("Language", language);
        start.Open(kScene);
        // Half a second in the scene is too short to use up the word, and the scene after it has
        // no notice, so the third opening still has it to tell.
        start.Wait(0.5f);
        start.Open(kPassing);
        start.Wait(2);
        EXPECT_EQ(NoticesShown(words), 0) << "in passing";
        start.Open(kScene);
        start.Wait(1.2f);
        EXPECT_EQ(NoticesShown(words), 1);
        ASSERT_TRUE(start.WaitUntil([&] { return NoticesShown(words) == 0; }, 12));
        start.Open(kScene);
        start.Wait(2);
        EXPECT_EQ(NoticesShown(words), 0) << "once";
        EXPECT_EQ(NoticesShown(kWords) + NoticesShown(kReadOnlyWords), 0) << "progress is being kept";
    }
}

TEST(UnsavedProgressInPlay, StandsAboveTheResultsEmblemOnEveryShapeOfScreen) {
    for (const auto& [width, height] : kScreenShapes) {
        SCOPED_TRACE(format("{}x{}", width, height));
        Screen::SetLogicalSize(width, height);
        LevelStage stage;
        Preferences::Provide<StoreOnADisk>().readOnly = true;
        LevelStage::Grant(Upgrades::NormalMod);
        stage.OpenLevel();
        stage.Win(10);
        stage.Wait(1.5f);
        ASSERT_TRUE(stage["Interface/Result/UnsavedProgress/ReadOnlyNotice"].IsActive());
        const Rect notice =
            ScreenArea(stage.Get<Widget>("Interface/Result/UnsavedProgress/ReadOnlyNotice/Card"));
        const Rect emblem = ScreenArea(stage.Get<Widget>("Interface/Result/Page/Emblem"));
        // Heights grow upwards here: the notice's lower edge must not come below the emblem's
        // upper one.
        EXPECT_GE(notice.min.y, emblem.max.y);
        EXPECT_TRUE(notice.min.x >= 0 && notice.max.x <= width && notice.max.y <= height) << "on the screen";
    }
    // The logical size outlives the stage, so 1080x1920 is put back for the tests that follow.
    Screen::SetLogicalSize(1080, 1920);
}

TEST(ProgressMarks, TheBigUpdateIsMarkedOnceItsSceneRuns) {
    // The component sits on an inactive object and does not run, so the mark is absent until the
    // object is switched on.
    Stage stage("children: {Mark: {active: false, SetFirstStartBigUpdate: }}");
    stage.Frames();
    EXPECT_FALSE(Preferences::Has("FirstStartBigUpdate"));
    stage["Mark"].SetActive(true);
    stage.Frames();
    EXPECT_EQ(LoadSave::LoadInt("FirstStartBigUpdate"), 1);
}

}  // namespace
}  // namespace test
