/*
 * Sends fingers and keys through the input feed and checks which widget reacts and in what order
 * its events come. Each pointer event of the pad calls the Hear hook of its Ear, which adds a word
 * to a string shared by all ears. HeardWithin runs frames and takes the string away, so an
 * expectation sees what has happened since the last one. Input waits in the feed until a frame
 * runs.
 */
#include "engine/input/input_feed.h"
#include "support/stage.h"

namespace test {
namespace {

struct Heard {
    std::string words;
};

class Ear : public Component {
public:
    // The hook is a static function and needs no component, so Pad/Ear.Hear(go) may be called by
    // other widgets as well.
    static void Describe(Schema<Ear>& s) { s.Hook("Hear", Hear); }

private:
    static void Hear(const std::string& word) { Shared<Heard>().words += word + " "; }
    void OnPress() override { Hear("press"); }
};

const Registered<Ear> types;

// The middle of a screen of 1080 by 1920. The pad reaches 150 to each side of it, which leaves
// kAway outside.
constexpr Vec2 kCentre{540, 960};
constexpr Vec2 kAway{50, 50};

class PointerTest : public testing::Test {
protected:
    // A pad in the middle of the screen, with these changes to the scene.
    void Open(std::string_view changes = "{}") {
        stage.AddFile("prefabs/pad_scene", R"(
children:
  Canvas:
    Canvas:
    children:
      Pad:
        Widget: {size: 300}
        Image: disc
        Ear:
        PointerEvents: {key: space, enter: Hear(enter), down: Hear(down), beginDrag: Hear(begin), drag: Hear(drag),
                        up: Hear(up), click: Hear(click), endDrag: Hear(end), exit: Hear(exit)}
)");
        // Doubled braces come out as single ones, so `changes` becomes the value of `set` and must
        // itself be a YAML map.
        stage.Open(format("{{base: pad_scene, set: {}}}", changes));
    }
    std::string HeardWithin(int frames = 1) {
        stage.Frames(frames);
        return std::exchange(Shared<Heard>().words, {});
    }
    // Press and lift are both in the feed before a frame runs, and neither may be lost.
    std::string Tap(Vec2 point) {
        feed.FingerDown(0, point);
        feed.FingerUp(0, point);
        return HeardWithin(3);
    }

    Stage stage;
    InputFeed& feed = Shared<InputFeed>();
};

// A move of 3 pixels is too small to begin a drag, so the lift still counts as a click. The finger
// hovers over nothing once it is gone, hence the exit at the end.
TEST_F(PointerTest, UpComesBeforeTheExitThatFollowsALift) {
    Open();
    feed.FingerDown(0, kCentre);
    EXPECT_EQ(HeardWithin(), "enter down ");
    feed.FingerMove(0, kCentre + 3.0f);
    EXPECT_EQ(HeardWithin(), "");
    feed.FingerUp(0, kCentre);
    EXPECT_EQ(HeardWithin(), "up click exit ");
}

// The pad hears `up` although the finger was lifted elsewhere, because the press belongs to it
// until then. A drag ends without a click.
TEST_F(PointerTest, DragsAndUpGoToWhatWasPressedWhateverAnotherFingerDoes) {
    Open();
    feed.FingerDown(0, kCentre);
    feed.FingerDown(1, kAway);
    feed.FingerUp(1, kAway);
    EXPECT_EQ(HeardWithin(2), "enter down ");
    feed.FingerMove(0, kAway);
    EXPECT_EQ(HeardWithin(), "exit begin drag ");
    feed.FingerUp(0, kAway);
    EXPECT_EQ(HeardWithin(), "up end ");
}

TEST_F(PointerTest, ACancelledPressEndsWithoutAClick) {
    Open();
    feed.FingerDown(0, kCentre);
    // The result is dropped on purpose: the call delivers the press and clears its words.
    HeardWithin();
    feed.ReleaseAll();
    EXPECT_EQ(HeardWithin(), "exit up ");

    feed.FingerDown(0, kCentre);
    HeardWithin();
    // Switching pointers off ends the press in the same way as ReleaseAll, and the lift that
    // follows adds nothing.
    Pointers::SetEnabled(false);
    feed.FingerUp(0, kCentre);
    EXPECT_EQ(HeardWithin(), "exit up ");
    EXPECT_EQ(Tap(kCentre), "");
}

// The action removes the pad during `down`, so up, click and exit have nobody left to hear them.
TEST_F(PointerTest, AWidgetMayDestroyItselfUnderTheFinger) {
    Open("{Canvas/Pad/PointerEvents.down: Destroy}");
    EXPECT_EQ(Tap(kCentre), "enter ");
}

TEST_F(PointerTest, OnlyTheTopmostTargetIsTouched) {
    const std::pair<const char*, bool> cases[] = {
        {"Canvas: {children: {Over: ui/dimmer}}", false},
        {"Canvas: {children: {Over: {Image: glow}}}", true},
        {"Canvas: {children: {Over: {base: ui/dimmer, scale: [1, 0, 1]}}}", true},
        {"Canvas: {children: {Over: {Widget: {touchable: false}, children: {In: ui/dimmer}}}}", true},
        {"Canvas: {children: {Over: {Widget: {size: 9, mask: true}, children: {In: ui/panel}}}}", true},
        {"Canvas: {children: {Over: {Canvas: {order: -1}, children: {In: ui/dimmer}}}}", true},
        {"Canvas: {children: {Over: {Canvas: {}, children: {In: ui/dimmer}}}}", false},
        {"Canvas/Pad/Image.touchTarget: false", false},
        {"Canvas/Pad: {Image: {touchTarget: false}, children: {In: ui/dimmer}}", true},
        {"Canvas/Pad/Image.hitAlpha: 0.5", false},
        {"Canvas/Pad.rotation: 45", false},
    };
    for (const auto& [changes, reached] : cases) {
        Open(format("{{{}}}", changes));
        // The point lies 140 right of and above the middle, just inside the corner of the pad. It
        // is about 198 from the centre, so a disc of radius 150 is transparent there and a pad
        // turned by 45 degrees no longer reaches it. A touch on a child without events of its own
        // goes up to the pad, which is why the dimmer inside the pad still counts.
        EXPECT_EQ(Pointers::ReceiverAt(kCentre + 140.0f) == &stage["Canvas/Pad"], reached) << changes;
    }
}

// Holding the key for five frames gives one `down`. Once the dimmer is active it covers the pad,
// and the key is then ignored just as a finger would be.
TEST_F(PointerTest, AKeyPressesItsWidgetUnlessItIsCovered) {
    Open("{Canvas: {children: {Over: {base: ui/dimmer, active: false}}}}");
    feed.KeyDown(Key::Space);
    EXPECT_EQ(HeardWithin(5), "enter down ");
    feed.KeyUp(Key::Space);
    EXPECT_EQ(HeardWithin(), "up click exit ");
    stage["Canvas/Over"].SetActive(true);
    feed.KeyDown(Key::Space);
    EXPECT_EQ(HeardWithin(), "");
}

// The button lies over the pad, so the pad's own words must not appear. Its feedback has to run at
// time scale 0 and be back at scale 1 within 60 frames.
TEST_F(PointerTest, AButtonAnswersAtOnceWhilePausedAndOnlyIfInteractable) {
    Open("{Canvas: {children: {Go: {base: ui/button, Button: Pad/Ear.Hear(go)}}}}");
    Time::SetScale(0);
    Button& button = stage.Get<Button>("Canvas/Go");
    const auto& feedback = stage.Get<Widget>("Canvas/Go").feedback;
    feed.FingerDown(0, kCentre);
    stage.Frames();
    EXPECT_TRUE(Near(feedback.tint, button.colors.pressed));
    feed.FingerUp(0, kCentre);
    EXPECT_EQ(HeardWithin(60), "go ");
    EXPECT_NEAR(feedback.scale, 1, 0.001f);

    button.interactable = false;
    EXPECT_EQ(Tap(kCentre), "");
    // A click from code runs the action even though the button is not interactable.
    button.Click();
    EXPECT_EQ(HeardWithin(), "go ");
}

TEST_F(PointerTest, TogglesAndSlidersKeepWhatThePlayerChose) {
    Open(R"({Canvas: {children: {
        Agree: {base: ui/toggle, Toggle: Pad/Ear.Hear(toggled), Widget: {at: [0, 300]}},
        Level: {base: ui/slider, Slider: {min: 1, max: 3, step: 0.5, changed: Pad/Ear.Hear(slid)}}}}})");
    EXPECT_FALSE(stage["Canvas/Agree/Mark"].IsActive());
    EXPECT_EQ(Tap(kCentre + Vec2(0, 300)), "toggled ");
    EXPECT_TRUE(stage["Canvas/Agree/Mark"].IsActive());

    // Both taps round to the step 2.5, so the second one changes nothing and `changed` stays
    // silent. The handle moves to the place of that step, 190, and not to the finger at 200.
    EXPECT_EQ(Tap(kCentre + Vec2(200, 0)), "slid ");
    EXPECT_EQ(Tap(kCentre + Vec2(170, 0)), "");
    EXPECT_EQ(stage.Get<Slider>("Canvas/Level").value, 2.5f);
    EXPECT_EQ(stage.Get<Widget>("Canvas/Level/Handle").At().x, 190);
}

// Opens its scene directly, so there is no pad. Screen heights grow upwards: 1440 is 480 above the
// middle and meets the box at height 2.5, while the middle of the screen meets nothing.
TEST_F(PointerTest, AFingerPressesTheColliderUnderIt) {
    stage.Open(R"(
children:
  Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
  Box: {position: [0, 2.5], BoxCollider: {}, Ear: {}}
)");
    EXPECT_EQ(Tap(kCentre), "");
    EXPECT_EQ(Tap({540, 1440}), "press ");
}

}  // namespace
}  // namespace test
