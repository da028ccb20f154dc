/*
 * Plays the first scenes of a run, 0_Gate and 1_Logo, and the pieces at work around them: the
 * notice on the store, the reminder and the fetch of the expansion file. A test puts the stored
 * values and the platform services into the state it needs before it opens the scene, because the
 * components act on them from their start. NextSceneAskedFor then gives the name of the scene that
 * was requested, or an empty string if none was. What the scene leaves in LoadSave, Analytics,
 * Reminders and ExpansionFile is checked after that.
 */
#include "core/flow/public_next_level.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"
#include "support/scene_requests.h"

namespace test {
namespace {

using namespace game;

TEST(Gate, WaitsForConsentAndRecordsNothingBeforeIt) {
    Stage stage;
    stage.Load("0_Gate");
    stage.Wait(1);
    stage.Tap("Gate/Consent/Confirm");
    // Confirm without Agree must lead nowhere, and analytics must not have started.
    EXPECT_EQ(NextSceneAskedFor(stage, 3), "");
    EXPECT_FALSE(Analytics::Get().Started());

    stage.Tap("Gate/Consent/Agree");
    stage.Tap("Gate/Consent/Confirm");
    EXPECT_EQ(NextSceneAskedFor(stage), "1_Logo");
    // The stored 1 is the consent that lets a later start pass the gate without asking.
    EXPECT_EQ(LoadSave::LoadInt("GDRP"), 1);
    EXPECT_TRUE(Analytics::Get().Started());
}

TEST(Gate, AsksOnlyWhereAndWhileConsentIsWanting) {
    // Inside the region only a stored 1 passes: 2 is a value too, but no consent. Outside it a
    // stored 0 is enough.
    const struct {
        int stored;
        Region region;
        bool passes;
    } cases[] = {{1, Region::Inside, true}, {0, Region::Outside, true}, {2, Region::Inside, false}};
    for (const auto& c : cases) {
        Stage stage;
        LoadSave::SaveInt("GDRP", c.stored);
        Consent::Get().region = c.region;
        stage.Load("0_Gate");
        EXPECT_EQ(NextSceneAskedFor(stage, 2), c.passes ? "1_Logo" : "") << c.stored;
        // The gate passes or holds without writing, so a player outside the region does not end up
        // with a consent never given.
        EXPECT_EQ(LoadSave::LoadInt("GDRP"), c.stored);
    }
}

TEST(Gate, ARefusedPermissionLeadsToTheSettingsAndMissingDataToARetry) {
    Stage stage;
    // With consent already stored, the gate goes on to the permission.
    LoadSave::SaveInt("GDRP", 1);
    // The permission is neither held nor given when asked for, so Allow leads on to the Settings
    // button.
    Permissions::Get().granted = Permissions::Get().grantsRequests = false;
    ExpansionFile::Get().mainFile.reset();
    stage.Load("0_Gate");
    stage.Wait(1);
    stage.Tap("Gate/Permission/Allow");
    stage.Wait(0.2f);
    stage.Tap("Gate/Permission/Settings");
    // Plays the player who grants the permission in the device's settings. The gate now gets past
    // it, but the main file is still missing, so no scene is asked for and nothing is fetched yet.
    Permissions::Get().granted = true;
    EXPECT_EQ(NextSceneAskedFor(stage, 3), "");
    EXPECT_EQ(ExpansionFile::Get().fetches, 0);

    Device::Get().internetReachable = true;
    stage.Tap("Gate/Restart/Retry");
    EXPECT_EQ(NextSceneAskedFor(stage, 3), "");
    // More than one fetch after a single Retry: the gate keeps trying while the file is missing,
    // and goes on without another tap once it is there.
    EXPECT_GT(ExpansionFile::Get().fetches, 1);
    ExpansionFile::Get().mainFile = "data";
    EXPECT_EQ(NextSceneAskedFor(stage), "1_Logo");
}

// A store that can write nothing.
class FullStore final : public Preferences {
    // Refuses at the moment of a write, so the store counts as keeping until something is saved.
    void Commit(std::string_view /*key*/, const Value& /*value*/) override { SetKeeping(false, "full"); }
};

// A store found damaged, and set aside, as the run began.
class StoreSetAside final : public Preferences {
public:
    // The mark is set on construction, so it stands before any scene loads.
    StoreSetAside() { keptAside_ = "preferences.db.unreadable-1"; }
};

// The word that nothing is saved, or that a damaged store was set aside, once the gate has stayed a moment.
TEST(Gate, ItsWordOnTheStoreLeavesTheConsentCardClearOnEveryShapeOfScreen) {
    for (const bool setAside : {false, true}) {
        const std::string notice = setAside ? "UnsavedProgress/SetAsideNotice" : "UnsavedProgress/Notice";
        for (const auto& [width, height] : kScreenShapes) {
            SCOPED_TRACE(format("{} at {}x{}", notice, width, height));
            // Set before the stage is built, so that the scene is laid out for this shape from the
            // start.
            Screen::SetLogicalSize(width, height);
            Stage stage;
            if (setAside) {
                Preferences::Provide<StoreSetAside>();
            } else {
                Preferences::Provide<FullStore>();
                // This store shows that it is full only when a value is committed, so one has to
                // be saved. The other store needs no such push.
                LoadSave::SaveInt("Tried", 1);
            }
            stage.Load("0_Gate");
            stage.Wait(1.5f);
            // Both must be on show at once, or comparing their areas would prove nothing.
            ASSERT_TRUE(stage[notice].IsActive() && stage["Gate/Consent"].IsActive());
            const Rect words = ScreenArea(stage.Get<Widget>(notice + "/Card"));
            const Rect card = ScreenArea(stage.Get<Widget>("Gate/Consent"));
            // Clear means that one lies wholly above or below the other; edges that touch count as
            // overlapping.
            EXPECT_TRUE(words.max.y < card.min.y || words.min.y > card.max.y)
                << "the notice spans " << words.min.y << " to " << words.max.y << ", the card " << card.min.y
                << " to " << card.max.y;
            EXPECT_TRUE(words.min.x >= 0 && words.min.y >= 0 && words.max.x <= width && words.max.y <= height)
                << "on the screen";
        }
    }
    // The screen's size outlives the stages, so the tests that follow would otherwise start on the
    // last shape.
    Screen::SetLogicalSize(1080, 1920);
}

TEST(Logo, RoutesByProgressAndSetsAsideAStoreThatNoPlayWrote) {
    // A whole number is read in any form: "13" and 13.0f both give 13. 187 is brought down to 186,
    // while -3, 13.7, 9999 and a word set the store aside and read as 0. Among these values only 5
    // and 8 lead back into the prologue.
    const struct {
        Preferences::Value unlocked;
        std::string scene;
        int readAs;
        bool setAside;
    } cases[] = {
        {0, "2_Title", 0, false},      {5, "5_Prologue_Angel", 5, false}, {8, "8_Prologue_Mission", 8, false},
        {9, "2_Title", 9, false},      {1, "2_Title", 1, false},          {"13", "2_Title", 13, false},
        {13.0f, "2_Title", 13, false}, {187, "2_Title", 186, false},      {-3, "2_Title", 0, true},
        {"far", "2_Title", 0, true},   {13.7f, "2_Title", 0, true},       {9999, "2_Title", 0, true},
    };
    for (const auto& [unlocked, scene, readAs, setAside] : cases) {
        SCOPED_TRACE(std::visit([](const auto& held) { return format("{}", held); }, unlocked));
        Stage stage;
        LoadSave::SaveInt("CoreHacked", 4);
        // Written through Preferences and not SaveInt, because the value may be a float or text.
        Preferences::Set("UnlokcedLevel", unlocked);
        stage.Load("1_Logo");
        EXPECT_EQ(NextSceneAskedFor(stage), scene);
        EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), readAs);
        // The tutorial's start is recorded once for progress of 0 or 1, and so also after a store
        // was set aside.
        EXPECT_EQ(Analytics::Get().Recorded("Tutorial_Step_1_Start").size(), readAs <= 1 ? 1u : 0u);
        // CoreHacked is the witness for the rest of the store: it keeps its 4 unless the store is
        // set aside.
        EXPECT_EQ(LoadSave::LoadInt("CoreHacked"), setAside ? 0 : 4);
    }
}

TEST(Logo, ATouchSkipsIt) {
    Stage stage;
    stage.Load("1_Logo");
    stage.hand.Tap(At(0.5, 0.2));
    EXPECT_EQ(NextSceneAskedFor(stage, 1), "2_Title");
}

TEST(Logo, OnlyTheFirstPressOfTheTapToContinueLeads) {
    Stage stage;
    // Opened under the logo's name, so that the scene after it is 2_Title.
    stage.Open("children: {Transition: flow/transition, Tap: {LogoTapToContinue: {nextLevel: /Transition}}}",
               "1_Logo");
    stage.Frames();
    // The tallies begin once the scene has started, so they count only what follows the taps.
    const Tally fades(PublicNextLevel::NextLevelEvent), asked(Scenes::RequestedEvent);
    stage.hand.Tap(At(0.5, 0.5));
    stage.hand.Tap(At(0.5, 0.5));
    EXPECT_EQ(fades.count, 1);
    EXPECT_EQ(NextSceneAskedFor(stage), "2_Title");
    EXPECT_EQ(asked.count, 1);
}

TEST(Reminder, AvailableIsMarkedForTheSettings) {
    Stage stage("children: {Mark: {AvailableNotify: }}");
    stage.Frames();
    EXPECT_FALSE(
        UpgradeManager::GetAdditionalUpgradeFlag(UpgradeManager::AdditionalUpgrades::NotifyAvailable));
    // The component's presence in a scene does not raise the flag; only this hook does.
    stage.Call("Mark/AvailableNotify.Available");
    EXPECT_TRUE(
        UpgradeManager::GetAdditionalUpgradeFlag(UpgradeManager::AdditionalUpgrades::NotifyAvailable));
}

TEST(Reminder, BeginsInTheStoryAndIsPutOffAtEachStartUnlessSwitchedOff) {
    using namespace std::chrono_literals;
    for (const bool off : {false, true}) {
        Stage stage;
        UpgradeManager::SetAdditionalUpgradesVector(UpgradeManager::AdditionalUpgrades::NotificationOff, off);
        stage.Open("children: {Mark: {EnableLocalNotification: }}");
        stage.Frames();
        EXPECT_EQ(Reminders::Get().Pending().has_value(), !off);
        // This mark is stored even with notifications off; whether a reminder is pending depends
        // on the switch as well.
        EXPECT_EQ(LoadSave::LoadInt("CanStartLocalNotification"), 1);

        // Five hours on, a new start must set the reminder afresh. To pass the check below, one
        // left from the first start would have had to be due more than 28 hours after it.
        Clock::Get().SetLocalTime(Calendar::Now() + 5h);
        stage.Load("1_Logo");
        stage.Frames();
        ASSERT_EQ(Reminders::Get().Pending().has_value(), !off);
        if (!off) {
            EXPECT_GT(Reminders::Get().Pending()->due, Calendar::Now() + 23h);
        }
    }
}

TEST(DownloadObb, SaysWhatTheDownloaderLacksAndFetchesWhatIsMissing) {
    using ::testing::HasSubstr;
    using ::testing::IsEmpty;
    // The rows follow the order of the checks: downloader, availability, folder, main file. The
    // first lack found decides what is said, and only a missing main file with all else in place
    // is fetched.
    const struct {
        bool present, available, folder, mainFile;
        std::string_view says;
        int fetches;
    } cases[] = {{false, false, true, true, "", 0},
                 {true, false, true, true, "Downloader OBB is NOT available", 0},
                 {true, true, false, true, "External storage is not available!", 0},
                 {true, true, true, false, "Main file: none", 1},
                 {true, true, true, true, "Main file: data", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Stage stage;
        ExpansionFile& downloader = ExpansionFile::Get();
        downloader.present = c.present;
        downloader.available = c.available;
        if (!c.folder) downloader.folder.reset();
        if (!c.mainFile) downloader.mainFile.reset();
        // The component speaks as the scene starts, so capture has to begin before Open.
        testing::internal::CaptureStderr();
        stage.Open("children: {Start: {DownloadObb: {PublicKey: key}}}");
        stage.Frames();
        const std::string said = testing::internal::GetCapturedStderr();
        // HasSubstr with an empty text matches any output, so the row that must stay silent is
        // checked by itself.
        if (c.says.empty()) {
            EXPECT_THAT(said, IsEmpty());
        } else {
            EXPECT_THAT(said, HasSubstr(c.says));
        }
        EXPECT_EQ(downloader.fetches, c.fetches);
    }
}

}  // namespace
}  // namespace test
