/*
 * Opens the real map scene with saved progress of the test's choosing, works it with swipes and
 * taps, and reads back what the strip, captions, figures and Play button make of it. The stage
 * writes the progress before it loads the scene, and the strip's place is then counted in slots
 * rather than canvas units. Swipes are followed by long waits because the strip drifts and then
 * settles, and a slot is a whole number only at rest. What a press leads to is judged by the scene
 * that gets requested or by tallies of the map's static events.
 */
#include "core/localisation/localize_text.h"
#include "core/progress/load_save.h"
#include "core/progress/save_load_stats.h"
#include "engine/graphics/compositor.h"
#include "interface/map/map_level_button.h"
#include "interface/map/map_strip.h"
#include "support/scene_requests.h"

namespace test {
namespace {

using namespace game;
using Strip = ConteinerLevelButtons;

class MapStage : public Stage {
public:
    // Both numbers are scene numbers and reach the map through the saves, so they have to be
    // written before the load. A test may call this again on the same stage to open the map afresh
    // with changed progress.
    void OpenMap(int unlocked, int cameFrom) {
        LoadSave::SaveInt(Keys::kUnlokcedLevel, unlocked);
        LoadSave::SaveInt(Keys::kCurrentLevelMap, cameFrom);
        Load("188_Map");
        Wait(1);
    }

    // The strip moves left as the slots go up, hence the minus: two slot widths to the left reads
    // as 2. While the strip drifts this is a fraction, and the tip before the first point reads as
    // -1.
    float Slot() const { return -(*this)["Track/Strip"].LocalPosition().x / Strip::kSlotWidth; }
    std::string TextOf(std::string_view path) const { return Get<Text>(format("Map/{}", path)).text; }
    // Takes the whole path, unlike TextOf, which puts Map/ in front.
    bool Shown(std::string_view path) const { return drive::IsShown((*this)[path]); }

    // One slot, too slowly to drift into the next.
    void Step(float direction) {
        // For direction 1 the finger goes from 0.5 to 0.28 of the width, so the strip moves left
        // and a later slot comes to the middle.
        hand.Swipe(At(0.5f, 0.4f), At(0.5f - 0.22f * direction, 0.4f), 1);
        Wait(2);
    }

    // Crosses 0.8 of the width at the default speed, then waits long enough for the drift to end,
    // so that Slot can be compared exactly.
    void Fling(float direction) {
        hand.Swipe(At(0.5f + 0.4f * direction, 0.4f), At(0.5f - 0.4f * direction, 0.4f));
        Wait(5);
    }
};

TEST(Map, OpensAtTheSceneItWasCalledFromAndPlaysIt) {
    struct Case {
        int cameFrom, plays;
        std::string label, caption, figure;
    };
    // The point that stands in for a scene can lie on either side of it: 13 plays 12, while 9
    // plays 10.
    const Case cases[] = {{38, 38, "V . 0 . 2", "Guardian", "guardian"},
                          {13, 12, "V . 0 . 2", "Oracle", "oracle"},  // a demonstration has no point
                          {9, 10, "Dialogue", "Oracle", "oracle"},
                          {100, 100, "Boss fight", "Princess", "false_princess"},
                          {182, 182, "Dialogue", "Core", "core"}};
    for (const auto& [cameFrom, plays, label, caption, figure] : cases) {
        SCOPED_TRACE(cameFrom);
        MapStage stage;
        stage.OpenMap(186, cameFrom);
        EXPECT_EQ(stage.TextOf("Version"), label);
        EXPECT_TRUE(stage.Shown(format("Map/Captions/{}/Name", caption)));
        // Compares both ways, so a second figure left active fails just as a missing one does.
        for (const Object* shown : stage["Figures"].Children())
            EXPECT_EQ(shown->IsActive(), shown->Name() == figure);
        stage.Tap("Play");
        EXPECT_EQ(NextSceneAskedFor(stage), Scenes::NameOf(plays));
    }
}

// The guardians either side of the one shown are ready before the strip brings them in; those further off
// wait.
TEST(Map, MakesAheadOnlyTheGuardiansThatCanComeIntoViewNext) {
    MapStage stage;
    stage.OpenMap(186, 38);
    // Counts the atlas uploads since the last take. Zero means that whatever was drawn in these
    // thirty frames had its pictures made already.
    const auto made = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            stage.Frames();
            Shared<Compositor>().Compose();
        }
        return Shared<Atlas>().TakeUploads().size();
    };
    // Clears away the uploads of the opening itself, which would otherwise be counted against the
    // first figure.
    made();
    for (const auto& [figure, ready] : {std::pair{"oracle", true}, {"ghost", true}, {"core", false}}) {
        SCOPED_TRACE(figure);
        // Figures are switched by hand, so that the strip does not move and make its next
        // neighbours ready on the way.
        stage["Figures/guardian"].SetActive(false);
        stage[format("Figures/{}", figure)].SetActive(true);
        EXPECT_EQ(made() == 0, ready);
        stage[format("Figures/{}", figure)].SetActive(false);
    }
}

// A chapter's menu has no point of its own, so the map opened from it stands at the point before it.
TEST(Map, OpensFromAChaptersMenuAtThePointBeforeIt) {
    constexpr int kJokersMenu = 116;
    MapStage stage;
    stage.OpenMap(186, kJokersMenu);
    EXPECT_TRUE(stage.Shown("Map/Captions/Cage/Name"));
    stage.Tap("Play");
    EXPECT_EQ(NextSceneAskedFor(stage), Scenes::NameOf(kJokersMenu - 1));
}

TEST(Map, LockedPointsCannotBeEntered) {
    MapStage stage;
    stage.OpenMap(12, 12);
    // The tallies start after the map is open, so nothing raised while it loads is counted.
    const Tally chosen(MapLevelButton::LoadLVLEvent), denied(Strip::AccessDeniedEvent);
    stage.Tap("Scene14");
    stage.Step(1);
    // One step from Scene12's slot 2, onto a point beyond the progress of 12.
    EXPECT_EQ(stage.Slot(), 3);
    EXPECT_EQ(denied.count, 1);
    EXPECT_EQ(stage.TextOf("Play/Label"), "Access denied");
    stage.Tap("Play");
    // Gives a wrongly accepted press time to raise its event before the count is read.
    stage.Wait(1);
    EXPECT_EQ(chosen.count, 0);

    stage.Step(-1);
    EXPECT_EQ(stage.TextOf("Play/Label"), "Start hack");
    // Only the first of these counts.
    stage.Tap("Scene11");
    stage.hand.Tap(*drive::ScreenCentre(stage["Track/Strip/Scene12"]));
    EXPECT_EQ(NextSceneAskedFor(stage), Scenes::NameOf(11));
    EXPECT_EQ(chosen.count, 1);
}

TEST(Map, PlayPressedWhileTheStripDriftsTakesThePointThenInTheMiddle) {
    MapStage stage;
    stage.OpenMap(186, 11);
    stage.hand.Swipe(At(0.9f, 0.4f), At(0.3f, 0.4f), 0.2f);
    stage.Tap("Play");
    stage.Wait(0.3f);
    const auto points = stage["Track/Strip"].GetAllInChildren<MapLevelButton>();
    // The strip is still between slots here, so the nearest whole slot picks the point. This
    // relies on the buttons being listed in slot order.
    const int inTheMiddle = points.at(std::lround(stage.Slot()))->SceneNumber;
    // Had the strip not left 11, the check below would pass without showing anything.
    ASSERT_NE(inTheMiddle, 11);
    EXPECT_EQ(NextSceneAskedFor(stage), Scenes::NameOf(inTheMiddle));
}

TEST(Map, StopsAtTheTipAndAtTheLastSlot) {
    MapStage stage;
    stage.OpenMap(186, 11);
    stage.Fling(-1);
    EXPECT_EQ(stage.Slot(), -1);
    EXPECT_THAT(stage.TextOf("Version"), testing::StartsWith("Drag"));
    stage.Step(1);
    EXPECT_EQ(stage.TextOf("Version"), "Dialogue");
    EXPECT_TRUE(stage.Shown("Map/Captions/Oracle/Name"));

    stage.OpenMap(186, 181);
    stage.Fling(1);
    // Slots count from 0, so the last is one less than the size of the table.
    EXPECT_EQ(stage.Slot() + 1, stage.Get<Strip>("Track/Strip").LVLss.size());

    // The strip stands at its far end while the table shrinks to slots 0 and 1, so the slot it
    // comes to has no entry, and the text of slot 1 is expected.
    stage.Get<Strip>("Track/Strip").LVLss.resize(2);
    stage.Step(-1);
    EXPECT_EQ(stage.TextOf("Version"), "V . 0 . 1") << "a table that is too short gives its last slot";
}

// Its own few texts are read as the map opens, in the language of that moment.
TEST(Map, KeepsTheLanguageItOpenedInForItsOwnTexts) {
    MapStage stage;
    stage.OpenMap(186, 11);
    LocalizeTextAsset::LanguageChoosed("Russian");
    stage.Fling(-1);
    EXPECT_THAT(stage.TextOf("Version"), testing::StartsWith("Drag"));
    LocalizeTextAsset::LanguageChoosed("English");
}

TEST(Map, ACreditsSlotIsLabelledByItsVersionAndShowsItsKeys) {
    MapStage stage;
    stage.OpenMap(186, 11);
    auto& strip = stage.Get<Strip>("Track/Strip");
    // Slot 1 is turned into a credits slot in the table alone, so the strip has to be placed there
    // and its version set again for the texts to follow.
    strip.LVLss.at(1) = {Strip::Guard::Credits, Strip::Level::_0_2};
    strip.SetStartPosition(-Strip::kSlotWidth);
    strip.SetVersion(true);
    EXPECT_EQ(stage.TextOf("Version"), "V . 0 . 2");
    EXPECT_TRUE(stage.Get<Animator>("Map/Keys/Power").GetBool("Show"));
}

TEST(Map, ARingThatIsFadingOutFinishesBeforeItComesBack) {
    MapStage stage;
    stage.OpenMap(60, 42);
    Animator& ring = stage.Get<Animator>("Track/Strip/Scene42/Selected");
    ASSERT_TRUE(ring.Self().IsActive());
    // Puts the ring into its fade by hand. The end of a move would light the ring of the slot in
    // the middle, which is this one, and must not cut the fade short.
    ring.SetBool("Fade", true);
    ConteinerLevelButtons::EndMoweEvent.Raise();
    stage.Frames(2);
    EXPECT_TRUE(ring.GetBool("Fade"));
}

// A touch that does not move lets the strip settle on the nearest slot, halves away from the first.
TEST(Map, AStillTouchSettlesOnTheNearestSlot) {
    MapStage stage;
    stage.OpenMap(186, 11);
    auto& strip = stage.Get<Strip>("Track/Strip");
    // A slot is 256 wide, so -128 is exactly half a slot and goes on to 1, while -127.9 falls back
    // to 0. The same holds on the other side, where 128 goes to the tip at -1.
    for (const auto& [x, slot] :
         {std::pair{-128.0f, 1.0f}, {-127.9f, 0.0f}, {127.9f, 0.0f}, {128.0f, -1.0f}}) {
        SCOPED_TRACE(x);
        strip.SetStartPosition(x);
        stage.hand.Tap(At(0.5f, 0.8f));
        stage.Wait(3);
        EXPECT_EQ(stage.Slot(), slot);
    }
}

// The arrow lifts away as a touch begins and settles back as the strip rests, even after a tap too quick for
// it to have gone.
TEST(Map, TheArrowComesBackWholeAfterEveryTouch) {
    MapStage stage;
    stage.OpenMap(186, 11);
    const auto& arrow = stage.Get<Image>("Map/Arrow");
    // Copied before the first touch, whereas the image above is a reference and shows the arrow's
    // present colour.
    const Vec2 rest = stage.Get<Widget>("Map/Arrow").At();
    for (const float held : {0.1f, 1.0f}) {
        SCOPED_TRACE(held);
        stage.hand.Down(At(0.5f, 0.8f));
        stage.Wait(held);
        stage.hand.Up();
        stage.Wait(3);
        EXPECT_GT(arrow.color.a, 0.99f);
        EXPECT_NEAR(stage.Get<Widget>("Map/Arrow").At().y, rest.y, 0.2f);
    }
}

// Opened with a chapter's stretch right in the middle, its guardian is lit from the start.
TEST(Map, AGuardianInTheMiddleIsLitFromTheStart) {
    MapStage stage;
    stage.OpenMap(186, 21);
    EXPECT_EQ(stage.Get<Sprite>("Figures/oracle/Face").color, kWhite);
}

TEST(Map, ShowsKeysAndOpensTheGuardiansFileOnceThereAreEnough) {
    MapStage stage;
    // Fourteen keys are one short of opening the file, though enough to unlock the first of the
    // two abilities checked.
    for (int key = 0; key < 14; ++key) SaveLoadStats::AddKey(1);
    stage.OpenMap(60, 42);
    EXPECT_FALSE(stage.Get<Animator>("Map/Keys/Dexterity").GetBool("Loced"));
    EXPECT_TRUE(stage.Get<Animator>("Map/Keys/Power").GetBool("Loced"));
    EXPECT_FALSE(stage.Shown("Map/Keys/OpenFile"));

    SaveLoadStats::AddKey(1);
    stage.OpenMap(60, 42);
    stage.Tap("OpenFile");
    stage.Wait(0.5f);
    EXPECT_EQ(stage.TextOf("File/Page/Name"), "The Guardian");
    stage.hand.Press(Key::Escape);
    EXPECT_EQ(NextSceneAskedFor(stage, 1), "") << "the back key closes only the file";
    // Made after the first press of the back key, so it counts the second press alone, which has
    // no file left to close and leaves the map.
    Tally asked(Scenes::RequestedEvent);
    stage.hand.Press(Key::Escape);
    EXPECT_EQ(asked.count, 1);
}

}  // namespace
}  // namespace test
