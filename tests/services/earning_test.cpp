// Every achievement, earned the way a player earns it: by playing real levels, scenes and modules.

#include "avatar/arena.h"
#include "core/progress/exp_manager.h"
#include "core/progress/save_load_stats.h"
#include "core/scene_name.h"
#include "form/center_form.h"
#include "form/form_arena.h"
#include "interface/level_stage.h"
#include "interface/result/final_panel.h"
#include "services/report_achievement.h"

namespace test {
namespace {

using Play = std::function<void()>;

struct Earning {
    const char* achievement;
    Play play;

    // Lets the test framework print the achievement's name when a case fails, instead of the bytes
    // of the struct.
    friend void PrintTo(const Earning& earning, std::ostream* out) { *out << earning.achievement; }
};

// As a level's keys are stored.
constexpr int kAllKeys = 7, kPowerKey = 3;
constexpr std::string_view kInCenter = "Thumb/InCenter/InCenterButton";
// A quick win with no deaths and no modules earns the speed and dexterity keys, and this experience.
constexpr int kTwoKeysExp = 80;

bool Earned(std::string_view achievement) { return GameServices::Get().IsUnlocked(achievement); }

// Where the earning is played. A stage owns the engine, so there is one at a time. Shared, so that it goes
// as what it was made.
std::shared_ptr<Stage> stage;
LevelStage* level = nullptr;  // the same, if it is one

// Replaces the current stage with a new one of the given kind. Only an exact LevelStage is also
// kept in `level`; after an arena is made that pointer is null, and the next call to Level()
// throws the arena away and builds a new level stage.
template <class Kind, class... Args>
Kind& Make(Args&&... args) {
    // The old stage has to be gone before the new one is built, and `level` must not go on
    // pointing into it.
    stage.reset();
    level = nullptr;
    const auto made = std::make_shared<Kind>(std::forward<Args>(args)...);
    stage = made;
    if constexpr (std::is_same_v<Kind, LevelStage>) level = made.get();
    return *made;
}

// Scenes may follow one another in it.
LevelStage& Level() { return level ? *level : Make<LevelStage>(); }

// The stage that is to play must exist first. The test makes one before each play, and the helpers
// that make an arena store their counters after making it.
void Store(std::string_view key, int value) { LoadSave::SaveInt(key, value); }

// All the keys of the chapter, so that a quick win in its last level completes it.
void HoldChapter(int chapter, bool lastToWin = false) {
    const Chapter& range = kChapters[chapter];
    for (int i = 0; i < range.levelCount; ++i) {
        const bool last = i == range.levelCount - 1;
        // With lastToWin the last level holds its power key alone, which leaves the speed and
        // dexterity keys for the win to add.
        Store(format("LVL_{}_Discoverie", range.firstLevel + i), lastToWin && last ? kPowerKey : kAllKeys);
    }
}

// Keys from the chapter's first level on, the last level's power key always among them.
void HoldKeys(int chapter, int count) {
    const Chapter& range = kChapters[chapter];
    Store(format("LVL_{}_Discoverie", range.firstLevel + range.levelCount - 1), kPowerKey);
    // Starts at 1 because the power key above is the first of the count: 13 keys take 12 calls.
    for (int i = 1; i < count; ++i) SaveLoadStats::AddKey(chapter);
}

// The scene of the chapter's last level.
std::string LastLevelOf(int chapter) {
    const Chapter& range = kChapters[chapter];
    // Versions count from zero, so a chapter of ten levels ends with version 9.
    const int version = range.levelCount - 1;
    for (int scene = 0; scene < Scenes::Count(); ++scene) {
        const std::string name = Scenes::NameOf(scene);
        // The first match is taken. Scenes with "Thought" in their name are passed over even when
        // chapter and version fit.
        if (ChapterOf(name) == chapter && VersionOf(name) == version && !Contains(name, "Thought"))
            return name;
    }
    throw std::runtime_error(format("chapter {} has no level {}", chapter, version));
}

// Level() hands back the level stage already in use, so what was stored just before is still there
// when the win is counted.
void WinQuickly(const std::string& scene = kOracleLevel) {
    Level().OpenLevel(scene);
    Level().Win(0);
}

void WinAfter(float seconds) {
    Level().OpenLevel();
    // Launch and shot are made by hand here, because the wait has to fall between them.
    Level().Launch();
    Level().Wait(seconds);
    Level().Tap("InCenterButton");
}

// Levels up to `to` with the next win.
void WinToPlayerLevel(int to) {
    Store("CurLVL", to - 1);
    // Puts the player 80 short of the threshold, so that the win's 80 lands exactly on it. For
    // level 9 that means level 8 with GetExp(8) - 80.
    ExpManager::SetCurEXP(FinalPanel::GetExp(to - 1) - kTwoKeysExp);
    WinQuickly();
}

// Puts a lethal block in an arena and launches into it, once for each death. With one death and 99
// before, it is the hundredth that earns; ten in a row start from a stored 0.
void Die(int times, int diedBefore = 0) {
    Arena& arena = Make<Arena>(Block("Laser", "lethal", {1.5f, 2, 0}, "tag: ScreenLaser"));
    Store(Keys::kAllDeathCount, diedBefore);
    for (int death = 0; death < times; ++death) {
        arena.Launch();
        arena.Wait(1.5f);
        // The pad has to be back before the next launch.
        arena.BringBackPad();
    }
}

// One box is enough, as the stored count stands one short: 999 before makes this the thousandth.
// The function returns right after the launch, and the wait in the test gives the hit time to
// happen.
void Destroy(int destroyedBefore) {
    Arena& arena = Make<Arena>(Block("Box", "regular", {1.5f, -1, 0}));
    Store(Keys::kModulDestroyedCount, destroyedBefore);
    arena.Launch();
}

void SuperStrike(int before) {
    Store(Keys::kNeuroCount, before);
    Level().Grant(Upgrades::SuperHit);
    // The upgrade is granted before the level opens, and the scene is given five hits to start
    // with.
    Level().OpenLevel(kOracleLevel, "set: {Core/Core.StartHitLeft: 5}");
    Level().Launch();
    // The points must be in before the press. The press is then held for 0.7 seconds, where a tap
    // would let go at once.
    CenterForm::AddBerserkPointsEvent.Raise(100);
    Level().hand.Down(Level().CentreOf(kInCenter));
    Level().Wait(0.7f);
    Level().hand.Up();
}

// Needs just one tap on the switch, the stored count supplying the rest: 99 before makes it the
// hundredth.
void Switch(int before) {
    FormArena& arena = Make<FormArena>("Switch: {base: modules/switch, position: [0, 4], vars: {moves: []}}");
    Store(Keys::kSwitchCount, before);
    arena.hand.Tap(arena.At("Switch"));
}

void ChooseTheLastAbilityFromTheStart() {
    Store(Keys::kUnlokcedLevel, 180);
    // Grants the abilities numbered below SuperHit except Super_AvilableOnStart, which leaves that
    // one to be chosen when the win opens the upgrade page.
    for (int bit = 0; bit < static_cast<int>(Upgrades::SuperHit); ++bit) {
        if (bit != static_cast<int>(Upgrades::Super_AvilableOnStart))
            Level().Grant(static_cast<Upgrades>(bit));
    }
    // 80 short of the first threshold, so the win reaches it exactly and the upgrade page comes
    // up. Confirm is then pressed without picking anything.
    ExpManager::SetCurEXP(FinalPanel::GetExp(0) - kTwoKeysExp);
    WinQuickly();
    Level().Await("Result/Upgrade");
    Level().Wait(2);
    Level().Tap("Upgrade/Page/Confirm");
}

// A dialogue scene: through its opening, `nexts` lines on, then a press of each button.
void Talk(const std::string& scene, int nexts, std::initializer_list<const char*> presses = {}) {
    Level().Load(scene);
    Level().Wait(1);
    Level().Tap("Continue");
    // The waits after each tap give the scene time to bring up the button tapped next.
    Level().Wait(2.5f);
    for (int line = 0; line < nexts; ++line) {
        Level().Tap("Next");
        Level().Wait(2.5f);
    }
    for (const char* button : presses) {
        Level().Tap(button);
        Level().Wait(2.5f);
    }
}

// For the awards that come from just being in a scene, with no tap or launch.
void Enter(const std::string& scene) {
    Level().Load(scene);
    Level().Wait(1);
}

// Building the list plays nothing: each entry holds a function that runs only when its test calls
// it. The list is used twice, for the cases and for the comparison with the screen.
std::vector<Earning> Earnings() {
    const auto winChapter = [](int chapter) {
        // The chapter is captured by value, since the returned function outlives this call.
        return [chapter] {
            HoldChapter(chapter, true);
            WinQuickly(LastLevelOf(chapter));
        };
    };
    // Wins nothing itself. It fills chapters 1 to 3 and gives chapter 0 thirteen keys. The quick
    // win that each caller adds in chapter 0's last level brings two more, making fifteen.
    const auto winEarlyFiles = [] {
        for (const int chapter : {1, 2, 3}) HoldChapter(chapter);
        HoldKeys(0, 13);
    };
    return {
        {"Neuro", [] { SuperStrike(19); }},
        {"Ask the Oracle", winChapter(0)},
        {"The Keeper", winChapter(1)},
        {"Hack the hacker", winChapter(2)},
        {"This is a lie", winChapter(3)},
        {"These Masks...", winChapter(5)},
        {"It Never Changes", winChapter(6)},
        {"Who am I?", winChapter(7)},
        {"Let this world burn!", winChapter(8)},
        {"Information \u0441ollector",
         [=] {
             winEarlyFiles();
             WinQuickly(LastLevelOf(0));
         }},
        {"Mysteries of the past",
         [=] {
             winEarlyFiles();
             // Chapter 4 is left out here, while the entry for all the keys below fills it too.
             for (const int chapter : {5, 6, 7, 8}) HoldChapter(chapter);
             WinQuickly(LastLevelOf(0));
         }},
        {"Keymaster",
         [] {
             for (int chapter = 1; chapter < std::ssize(kChapters); ++chapter) HoldChapter(chapter);
             // Chapter 0 lacks just the two keys that the quick win earns, so that win completes
             // the whole set.
             HoldChapter(0, true);
             WinQuickly(LastLevelOf(0));
         }},
        {"Experienced hacker",
         [] {
             // The win that follows is the fiftieth; the next entry makes it the hundredth in the
             // same way.
             Store(Keys::kCoreHacked, 49);
             WinQuickly();
         }},
        {"Master hacker",
         [] {
             Store(Keys::kCoreHacked, 99);
             WinQuickly();
         }},
        {"Icebreaker", [] { Destroy(999); }},
        {"Is there an end?", [] { Destroy(4999); }},
        {"Demolition man", [] { Destroy(14999); }},
        {"A good start", [] { Die(1, 99); }},
        {"This is just a beginning", [] { Die(10); }},
        {"Do it quickly!", [] { WinQuickly(); }},
        {"Nowhere to hurry", [] { WinAfter(180); }},
        {"Diversification", ChooseTheLastAbilityFromTheStart},
        {"Changing the configuration", [] { Switch(99); }},
        {"Red pill and blue pill", [] { WinToPlayerLevel(9); }},
        {"I never asked for this", [] { WinToPlayerLevel(14); }},
        {"Deus ex machina", [] { WinToPlayerLevel(19); }},
        {"Chapter I", [] { Enter("32_Oracle_Parting"); }},
        {"Chapter II", [] { Enter("53_Guardian_Parting"); }},
        {"Chapter III", [] { Enter("72_Ghost_Parting"); }},
        {"Chapter IV", [] { Enter("101_JokPrincess_Parting"); }},
        {"Chapter V", [] { Enter("136_Joker_Parting"); }},
        {"Chapter VI", [] { Enter("157_Warrior_Parting"); }},
        {"Chapter VII", [] { Enter("177_Mother_Parting"); }},
        {"Chapter IV-I", [] { Talk("115_Cage_Escape", 0, {"Skip"}); }},
        {"No Way Back", [] { Talk("165_Princess_Choice", 5, {"Answer1"}); }},
        {"Fusion!", [] { Talk("165_Princess_Choice", 5, {"Answer2"}); }},
        {"Army of clones", [] { Enter("33_Demo_Clone"); }},
        {"Data compression", [] { Enter("54_Demo_Information"); }},
        {"Go through", [] { Enter("73_Demo_Fire"); }},
        {"Speed of light", [] { Enter("102_Demo_Crazy"); }},
        {"Electron", [] { Enter("13_Demo_Electric"); }},
        {"Annihilation", [] { Enter("93_Demo_Super"); }},
        {"Calvomind", [] { Talk("183_Ending_Merge", 0, {"Skip"}); }},
        {"Brave New World", [] { Talk("184_Ending_Free", 0, {"Skip"}); }},
        {"Wisdom",
         [] {
             // Each riddle has its own scene and its own answer. All three are played on one level
             // stage, so the earlier answers still stand when the last is given.
             for (const auto& [scene, answer] : {std::pair{"121_Joker_Riddle1", "Answer2"},
                                                 {"126_Joker_Riddle2", "Answer3"},
                                                 {"131_Joker_Riddle3", "Answer1"}})
                 Talk(scene, 3, {answer});
         }},
        {"Three on one",
         [] {
             // The Guardian's last level holds the award; its form is left out, to leave the way clear.
             Level().OpenLevel("51_GuardianV.1.0.",
                               "children: {Award: {Achievement_three_one: }}\n"
                               "set: {Core/Core.StartHitLeft: 2}");
             Level().Launch();
             Level().Tap("InCenterButton");
         }},
    };
}

class EveryAchievement : public ::testing::TestWithParam<Earning> {
protected:
    // Frees the engine before the next test makes a stage of its own, and clears the pointer that
    // would otherwise outlive it.
    void TearDown() override {
        stage.reset();
        level = nullptr;
    }
};

TEST_P(EveryAchievement, IsEarnedByPlaying) {
    const Earning& earning = GetParam();
    Level();  // for what is stored before the play begins
    earning.play();
    // Goes through `stage` because `level` is null after a play in an arena. Some awards come only
    // a while after the play returns, hence the wait with its limit of 30.
    EXPECT_TRUE(stage->WaitUntil([&] { return Earned(earning.achievement); }, 30));
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryAchievement, ::testing::ValuesIn(Earnings()),
                         [](const ::testing::TestParamInfo<Earning>& info) {
                             // A test's name may hold only letters, digits and underscores, and
                             // has to be unique. "Chapter IV-I" becomes ChapterIVI, which still
                             // differs from ChapterIV and ChapterVI.
                             std::string name;
                             for (const char c : std::string_view(info.param.achievement)) {
                                 // The cast matters for names with bytes outside ASCII: a negative
                                 // char passed to isalnum is undefined.
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

// The list above is the one on the achievements screen.
TEST(AchievementList, IsTheOneOnTheScreen) {
    Stage stage;
    // Reports each name directly, with no play. The screen must then show as many earned as there
    // are in all, and both numbers must equal the length of the list. An entry left out or named
    // wrongly would make them differ.
    for (const Earning& earning : Earnings()) ReportAchievement::Report(earning.achievement);
    stage.Open("children: {Menu: {ShowLiderBoard: }}");
    stage.Call("Menu/ShowLiderBoard.OnLeaderboard");
    stage.Wait(0.5f);
    const std::string count = format("{0} / {0}", Earnings().size());
    EXPECT_EQ(stage.Get<Text>("Achievements/Count").text, count);
}

}  // namespace
}  // namespace test
