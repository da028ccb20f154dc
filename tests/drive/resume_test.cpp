/*
 * Plays stretches of the campaign and, half a second into each scene it reaches, records what a
 * player who quit there would have in store. Each record then seeds a fresh session that starts
 * from scene 0, goes through the title and menus, and must land on the expected scene with nothing
 * earned lost. Scenes and preferences are reached through static calls, so one session ends before
 * the next begins.
 */
#include <sstream>

#include "drive/bot/bot.h"
#include "drive/script.h"
#include "support/folders.h"
#include "support/stage.h"

namespace test {
namespace {

// Scene indexes, both ends included, and the answer that the session's options get.
struct Stretch {
    int first, last;
    int answer = 1;
};

// What a player who quits a moment into a scene leaves behind.
struct Quit {
    int scene;
    std::string name;
    Preferences::Table store;
};

drive::Options StartingAt(int scene) {
    drive::Options options;
    options.dataFolders = DataFolders();
    options.scene = std::to_string(scene);
    options.style = drive::PlayStyle::Hasty;
    return options;
}

// Each quit is recorded before its scene is played, so the last scene is recorded but not played.
// Getting stuck fails the test yet keeps the quits so far, which are still resumed.
std::vector<Quit> QuitsAlong(Stretch stretch) {
    drive::Options options = StartingAt(stretch.first);
    options.answer = stretch.answer;
    drive::Session session(options);
    session.Start();
    session.Frames();
    std::vector<Quit> quits;
    while (Scenes::ActiveIndex() <= stretch.last) {
        session.Wait(0.5f);
        quits.push_back({Scenes::ActiveIndex(), std::string(Scenes::ActiveName()), Preferences::All()});
        if (Scenes::ActiveIndex() == stretch.last) break;
        if (!PlayScene(session).next) {
            ADD_FAILURE() << "stuck in " << quits.back().name;
            break;
        }
    }
    return quits;
}

// From the gate, through the title and the chapter's menu once the player has them.
void Return(drive::Session& session) {
    // A failed assertion leaves only this function; the caller still makes its own checks.
    session.Start();
    session.Frames();
    while (Scenes::ActiveIndex() <= Scenes::IndexOf("2_Title")) ASSERT_TRUE(PlayScene(session).next);
    // A chapter not yet begun is reached through the menu of the one before.
    for (int menus = 0; menus < 2 && Contains(Scenes::ActiveName(), "_Menu"); ++menus) {
        const int menu = Scenes::ActiveIndex();
        std::istringstream taps("wait 1\ntap Begin\nwait 1.5\ntap Continue");
        std::ostringstream printed;
        RunScript(session, taps, "menu", printed);
        ASSERT_TRUE(session.WaitUntil([menu] { return Scenes::ActiveIndex() != menu; }, 10));
    }
}

// A win opens the level beyond a thought, and a menu leads into its chapter.
int WhereToResume(const Quit& quit) {
    if (Contains(quit.name, "_Thought_") || Contains(quit.name, "_Menu")) return quit.scene + 1;
    return quit.scene;
}

bool IsEarned(std::string_view key) {
    return key.starts_with("LVL") || key == "CurEXP" || key == "UpgradesVector" || key == "CoreHacked";
}

class Resuming : public testing::TestWithParam<Stretch> {};

TEST_P(Resuming, AfterQuittingInAnySceneLosesNothing) {
    for (const Quit& quit : QuitsAlong(GetParam())) {
        SCOPED_TRACE("quit in " + quit.name);
        drive::Options options = StartingAt(0);
        options.preferences = quit.store;
        drive::Session session(options);
        Return(session);
        EXPECT_EQ(Scenes::ActiveIndex(), WhereToResume(quit));
        // Earned values may grow on the way back but not shrink. Other keys are not looked up, so
        // they may change or be missing.
        for (const auto& [key, value] : quit.store)
            EXPECT_TRUE(!IsEarned(key) || Preferences::All().at(key) >= value) << key;
    }
}

// Tests are named by their first scene, so no two stretches may start at the same one.
INSTANTIATE_TEST_SUITE_P(Campaign, Resuming,
                         testing::Values(Stretch{3, 34}, Stretch{34, 55}, Stretch{55, 81}, Stretch{81, 116},
                                         Stretch{116, 137}, Stretch{137, 167}, Stretch{167, 186},
                                         Stretch{182, 186, 2}),
                         [](const auto& row) { return format("From{}", row.param.first); });

}  // namespace
}  // namespace test
