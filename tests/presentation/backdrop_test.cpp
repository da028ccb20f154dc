/*
 * Runs the backdrop and the screen helpers inside whole scenes, raises the game's events and looks
 * at the objects that should answer. Most checks follow one pattern: raise an event, advance the
 * stage by frames or seconds, then read opacity, activity or position. Several repeat a round to
 * show that an effect can start again after it has ended. The later tests cover explosion pools,
 * the switch to lower graphics on slow devices, and layouts for screens of different proportions.
 */
#include "bossfight/ring/boss_fight_manager.h"
#include "core/death_hooks.h"
#include "core/progress/load_save.h"
#include "form/core.h"
#include "interface/interface_canvas.h"
#include "interface/level/in_center_redy.h"
#include "interface/level_stage.h"
#include "presentation/effects/explosions.h"
#include "presentation/effects/shake_relay.h"
#include "presentation/screen/fps_checker.h"
#include "show_stage.h"

namespace test {
namespace {

Object& Part(const Stage& stage, const std::string& path) { return stage["Backdrop/Stage/Picture/" + path]; }

// How far a part's opacity swings in two seconds.
float Swing(Stage& stage, const std::string& path) {
    // Infinity lets the first frame set the low mark. A part that does not change gives exactly 0,
    // which the test of stopped music relies on.
    float low = kInfinity, high = 0;
    for (int frame = 0; frame < 120; ++frame, stage.Frames()) {
        const float alpha = Part(stage, path).Get<Sprite>()->color.a;
        low = std::min(low, alpha);
        high = std::max(high, alpha);
    }
    return high - low;
}

TEST(Backdrop, BeatsWithTheMusicAndStandsStillWithIt) {
    ShowStage stage;
    EXPECT_GT(Swing(stage, "Tracks/Lean/Lines"), 0.3f);
    EXPECT_GT(Swing(stage, "Beat"), 0.3f);

    stage.Call("Music/Music.StotAllCoroutine");
    stage.Get<AudioSource>("Music").pitch = 0;
    stage.Get<AudioSource>("Music").volume = 0;
    // Gives a beat already under way time to die out, because the swings below must be exactly 0.
    stage.Wait(2);
    EXPECT_EQ(Swing(stage, "Tracks/Lean/Lines"), 0);
    EXPECT_EQ(Swing(stage, "Beat"), 0);
}

TEST(Backdrop, ABeatKeepsTheColourItsSpritesHadWhenItBegan) {
    Stage stage(R"(
children:
  Music: {tag: LevelMusic, AudioSource: {}}
  Lines: {Sprite: {color: [1, 0, 0, 1]}}
  Picture: {Background: {PulseTime: {0: 0.5, 1: 0.5}, PulseSprites: {spriteRenderer: /Lines, StartAlpha: 0.2}}}
)");
    stage.Frames(2);
    // The sprite was red when the scene opened. Painting it blue must not last: the next frame
    // writes red again, with an alpha of 0.6, midway between the sprite's own 1 and StartAlpha
    // 0.2.
    stage.Get<Sprite>("Lines").color = Color(0, 0, 1, 1);
    stage.Frames();
    EXPECT_EQ(stage.Get<Sprite>("Lines").color, Color(1, 0, 0, 0.6f));
}

TEST(Backdrop, OneHiddenOnAPhoneNeverBeats) {
    Stage stage(R"(
children:
  Music: {tag: LevelMusic, AudioSource: {}}
  Lines: {Sprite: {color: [1, 0, 0, 1]}}
  Picture: {Background: {DisableObjectsForPhone: ., PulseTime: {0: 0.5, 1: 0.5}, PulseSprites: {spriteRenderer: /Lines, StartAlpha: 0.2}}}
)");
    // The same pulse as in the test above, but the object names itself as the one to disable. Its
    // alpha staying at 1 shows that no beat touched the sprite.
    stage.Frames(2);
    EXPECT_FALSE(stage["Picture"].IsActive());
    EXPECT_EQ(stage.Get<Sprite>("Lines").color, Color(1, 0, 0, 1));
}

TEST(Backdrop, AGlowLitByTheMusicKeepsTheColourItHadAtTheStart) {
    ShowStage stage;
    Sprite& glow = *Part(stage, "Beat").Get<Sprite>();
    // A copy, while glow refers to the live sprite. The alpha is left out of the comparison below,
    // since the music moves it.
    const Color start = glow.color;
    glow.color = Color(0, 0, 1, glow.color.a);
    EXPECT_TRUE(stage.WaitUntil(
        [&] { return Vec3(glow.color.r, glow.color.g, glow.color.b) == Vec3(start.r, start.g, start.b); }));
}

TEST(Backdrop, TheFormOfALevelSwellsWithTheBeat) {
    LevelStage stage;
    stage.OpenLevel();
    stage.Wait(1);
    // The swell comes and goes, so the widest of 120 frames is kept; a single look could fall
    // between two beats.
    float widest = 0;
    for (int frame = 0; frame < 120; ++frame, stage.Frames())
        widest = std::max(widest, stage["Shaker"].LocalScale().x);
    EXPECT_GT(widest, 1.005f);
}

TEST(Backdrop, AHitsWaveReachesTheShoreAndIsGone) {
    ShowStage stage;
    Vureru::HitRegularEvent.Raise(stage.Avatar(), stage["Core"]);
    // One child is there at rest, as the last check shows, so a count of 2 means that the hit
    // added one wave at once.
    EXPECT_EQ(Part(stage, "Waves").ChildCount(), 2);
    // The two waits bracket the moment of arrival: the shore is still dark at 1.6 seconds and lit
    // at 1.9.
    stage.Wait(1.6f);
    EXPECT_FALSE(Part(stage, "Lights/Shore").IsActive());
    stage.Wait(0.3f);
    EXPECT_TRUE(Part(stage, "Lights/Shore").IsActive());
    stage.Wait(2);
    EXPECT_FALSE(Part(stage, "Lights/Shore").IsActive());
    EXPECT_EQ(Part(stage, "Waves").ChildCount(), 1);
}

TEST(Backdrop, GivesWayAtAWinUnlessToldToIgnoreIt) {
    for (const bool ignore : {false, true}) {
        ShowStage stage(format("Backdrop/Stage/Picture/Background.IgnoreWin: {}", ignore));
        GameManager::WinEvent.Raise();
        stage.Wait(2.1f);
        // A win adds two waves to the resting child within 2.1 seconds, unless the backdrop
        // ignores it.
        EXPECT_EQ(Part(stage, "Waves").ChildCount(), ignore ? 1 : 3);
        EXPECT_EQ(Part(stage, "Tracks").IsActive(), ignore);
        EXPECT_EQ(Part(stage, "Victory").IsActive(), !ignore);
        // Brings the tracks back after a win, and leaves them showing where the win was ignored.
        InterfaceCanvas::NextLevelEvent.Raise();
        EXPECT_TRUE(Part(stage, "Tracks").IsActive());
    }
}

TEST(Backdrop, ItsGlowsStopShortOfWhereTheyFade) {
    // The rows share one stage and depend on their order: "ready" raises Lights/Ready to just
    // under half, and "shot" then takes that same glow down to almost nothing. The narrow ranges
    // exclude the round end values, so a fade that jumped onto its target would fail.
    const struct {
        const char* moment;
        Event<>* cue;
        const char* glow;
        float low, high;  // where it comes to rest
    } fades[] = {{"win", &GameManager::WinEvent, "Lights/Glow", 0.09f, 0.1f},
                 {"ready", &InCenterRedy::InCenterRedyEvent, "Lights/Ready", 0.49f, 0.495f},
                 {"shot", &InterfaceCanvas::InCenterEvent, "Lights/Ready", 0.005f, 0.01f}};
    ShowStage stage;
    for (const auto& [moment, cue, glow, low, high] : fades) {
        SCOPED_TRACE(moment);
        cue->Raise();
        stage.Wait(4);
        const float alpha = Part(stage, glow).Get<Sprite>()->color.a;
        EXPECT_GE(alpha, low);
        EXPECT_LE(alpha, high);
    }
}

TEST(Backdrop, ACoreHitsFlashEbbsFromJustShortOfItsIntensityAndEndsOnItsStart) {
    ShowStage stage;
    const ScreenOverlay& overlay = stage.Get<ScreenOverlay>("Camera");
    const float start = overlay.intensity;
    Core::CoreHitedEvent.Raise();
    std::vector<float> seen;
    // The first entry is taken before a frame has run, so it holds the intensity right after the
    // hit. The 180 frames leave time for both the rise and the ebb.
    for (int frame = 0; frame < 180; ++frame, stage.Frames()) seen.push_back(overlay.intensity);
    const auto peak = std::ranges::max_element(seen);
    // Guards the read of peak[1] below, which would run past the end if the last frame were the
    // brightest.
    ASSERT_NE(peak + 1, seen.end());
    EXPECT_GE(*peak, 8.9f);
    // The ebb's first step starts where the rise stopped, at five times the frame's share.
    EXPECT_FLOAT_EQ(peak[1], Lerp(*peak, start, 5 * Stage::kFrame));
    EXPECT_EQ(overlay.intensity, start);
}

TEST(Backdrop, EveryShakeMovesTheTracksAndPutsThemBackEveryTime) {
    ShowStage stage;
    const Object& tracks = Part(stage, "Tracks");
    // A copy of the resting matrix. It is compared exactly, so a shake that left the tracks
    // slightly off would fail.
    const Mat4 rest = tracks.WorldMatrix();
    // The second round matters because the animator is found switched off after each shake; the
    // next event has to wake it again.
    for (int round = 0; round < 2; ++round) {
        for (Event<>* cue : {&PublicShakeEvent::ShakeBack0Event, &PublicShakeEvent::ShakeBack1Event,
                             &PublicShakeEvent::ShakeBack2Event, &PublicShakeEvent::ShakeBack3Event,
                             &SetDeathNumToAnimator::RotateFormEvent}) {
            cue->Raise();
            stage.Frames(6);
            EXPECT_NE(tracks.WorldMatrix(), rest);
            stage.Wait(2);
            EXPECT_EQ(tracks.WorldMatrix(), rest);
            EXPECT_FALSE(tracks.Get<Animator>()->IsEnabled());
        }
        // Unlike the shakes above, this one does not end by itself: it is still in its state after
        // 3 seconds and waits for the end event.
        BossFightManager::StartBackgroundShakeEvent.Raise();
        stage.Wait(3);
        EXPECT_EQ(tracks.Get<Animator>()->StateName(), "Rumble");
        BossFightManager::EndBackgroundShakeEvent.Raise();
    }
}

TEST(Backdrop, FlashesPutThemselvesOutAndWorkAgain) {
    ShowStage stage;
    // Adds up four yes-or-no answers, so 4 means that all are lit. The comparison with 0 needs its
    // brackets, as + binds tighter than >.
    const auto lit = [&] {
        return stage["Camera/Flash"].IsActive() + Part(stage, "Lights/Aim").IsActive() +
               Part(stage, "Fringes").IsActive() + (Part(stage, "CoreGlow").Get<Sprite>()->color.a > 0);
    };
    for (int round = 0; round < 2; ++round) {
        // Three events between them light all four, and nothing here puts them out again.
        stage.Raise(Vureru::TotalFlashEvent);
        InterfaceCanvas::InCenterEvent.Raise();
        Core::CoreHitedEvent.Raise();
        stage.Frames(5);
        EXPECT_EQ(lit(), 4);
        stage.Wait(3);
        EXPECT_EQ(lit(), 0);
    }
}

TEST(Effects, EveryPoolIsWholeAgainAfterBeingUsedUp) {
    Stage stage("base: level/base\nchildren: {Box: {scale: 0.25}}");
    stage.Frames(2);
    GameManager& hub = *GameManager::Instance;
    // Both tallies have to be in place before the first explosion, or the totals would fall short.
    const Tally begun(ExplodeEvent::ExplodeEnabledEvent), ended(ExplodeEvent::ExplodeDisabledEvent);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 15; ++i) {
            // Each round takes 15 of every kind within one frame. An empty pool would show as
            // null, and ASSERT stops the test before burst is used.
            const Object* burst = hub.InstanciateExplode(&stage["Box"], kBlack);
            ASSERT_TRUE(burst);
            EXPECT_EQ(burst->Find("Shards")->Get<MeshRenderer>()->color, kBlack);
            ASSERT_TRUE(hub.InstanciateEasyExplode(&stage["Box"], kWhite));
            ASSERT_TRUE(hub.InstanciateFlare(stage["Box"]));
        }
        // Long enough for everything taken to go back; the next round needs the same pieces.
        stage.Wait(0.8f);
    }
    // Four rounds of 15 with two explosions each make 120. The flares add nothing to this count.
    EXPECT_EQ(begun.count, 120);
    EXPECT_EQ(ended.count, 120);
}

TEST(FPSChecker, OnlyTenUnbrokenSlowSecondsSwitchAndLaterScenesRemember) {
    ShowStage stage;
    const Tally fast(FPSChecker::FastGraphics), good(FPSChecker::GoodGraphics);
    const auto play = [&](int frames, float rate) {
        for (int i = 0; i < frames; ++i) stage.engine.Frame(1 / rate);
    };
    // At 10 frames a second the switch would come on frame 329, as the next test shows, so 310
    // stay just short of it. The 20 quick frames break the run, and the 100 slow ones after them
    // are not enough to complete a new one.
    play(310, 10);
    play(20, 60);
    play(100, 10);
    EXPECT_EQ(fast.count, 0);
    play(200, 10);
    EXPECT_EQ(fast.count, 1);
    EXPECT_EQ(LoadSave::LoadInt(Keys::kFastGraphics), 1);
    // The drawn resolution falls to 85 percent, 1080 * 0.85 = 918, while the logical size, which
    // layouts use, stays the same.
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{918, 1632}));
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    EXPECT_EQ(Time::FrameRate(), 30);

    // A new scene with a backdrop starts in low quality from the saved setting, without measuring
    // again. The scene after it has no backdrop and goes back to high quality and 60 frames.
    stage.Open("children: {Backdrop: level/backdrop}");
    stage.Frames();
    EXPECT_EQ(Screen::Quality(), Screen::kLowQuality);
    EXPECT_FALSE(Part(stage, "Lights").IsActive());
    stage.Open("children: {Nothing: {}}");
    EXPECT_EQ(good.count, 1);
    EXPECT_EQ(Screen::Quality(), Screen::kHighQuality);
    EXPECT_EQ(Time::FrameRate(), 60);
}

TEST(FPSChecker, CountsEverySlowFrameAtItsFullLength) {
    // Ten seconds are 100 frames at a rate of 10, 50 at 5 and 20 at 2, so slower devices switch
    // after fewer frames. Each number is exact: the frame before it must not switch.
    const struct {
        float rate;
        int switchFrame;
    } devices[] = {{10, 329}, {5, 220}, {2, 169}};
    for (const auto& [rate, switchFrame] : devices) {
        SCOPED_TRACE(rate);
        // The row before left this at 1. It has to be cleared before the stage is built, or the
        // new scene would start out already switched.
        LoadSave::SaveInt(Keys::kFastGraphics, 0);
        ShowStage stage;
        const Tally fast(FPSChecker::FastGraphics);
        for (int frame = 1; frame < switchFrame; ++frame) stage.engine.Frame(1 / rate);
        EXPECT_EQ(fast.count, 0);
        stage.engine.Frame(1 / rate);
        EXPECT_EQ(fast.count, 1);
    }
}

TEST(ScreenShapes, EachAdapterHasItsOwnIdeaOfWide) {
    // Width over height is 0.56, 0.46, 0.7, 1.6 and 2. At 1.6 Moved already heeds its limit of
    // 1.5, yet Hidden stays visible and goes only at 2. The second row alone counts as tall and
    // gets the narrow clipping distance.
    const struct {
        int width, height;
        bool wings, hidden, moved, tall;
        float farClip;
        bool wide;  // at least as wide as high
    } screens[] = {{1080, 1920, false, false, false, false, 2, false},
                   {1125, 2436, false, false, false, true, 1, false},
                   {700, 1000, true, false, false, false, 2, false},
                   {2560, 1600, true, false, true, false, 3, true},
                   {2000, 1000, true, true, true, false, 3, true}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        Stage stage;
        Screen::SetLogicalSize(screen.width, screen.height);
        // Has to start before the scene opens, because the aspect line is printed while it loads
        // or in its first frames. Reading the captured text further down ends the capture.
        testing::internal::CaptureStderr();
        stage.Open(R"(
children:
  Backdrop: level/backdrop
  Hidden: {DisableForWideAspect: {MaxAspectRatio: 1.5}}
  Moved: {SetTransformForWideAspect: {MaxAspectRatio: 1.5, transform: ., LocalPos: [1, 0]}}
  View: {Camera: , SetClippingPlanesWithAspect: {camera: ., NarrowFar: 1, NormalFar: 2, WideFar: 3}}
  Turned: {SetAngleForWideAspect: {Angle: 90}}
  Look: {Animator: {parameters: {HDAspect: false}, states: {Idle: {SetHDAspect: }}}}
  Canvas:
    Canvas:
    children:
      Bar: {Widget: {size: 10}, SetRectTransformForIphineX: {rectTransform: ., sizeDelta: 20}}
      Left:
        Widget: {size: 100}
        CenterUIobjects: {LeftObject: ., RightObject: Right}
        children: {Right: {Widget: {size: 200, pivot: left, at: [60, 0]}}}
      Key:
        Widget: {size: 10}
        Image:
        SetDeltaSizeForWideAspect: {rectTransform: ., sizeDelta: 30}
        SetAlphaHitTestMinimumThresholdFoeWideAspect: {image: .}
)");
        stage.Frames(2);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(format("AspectRatio{}\n", Screen::Aspect())));
        EXPECT_EQ(Part(stage, "Tracks/Lean/Lines/Wings").IsActive(), screen.wings);
        // Comparing with the expected flag checks both directions: the adapter acts on the screens
        // it should and stays idle on the others.
        EXPECT_EQ(!stage["Hidden"].IsActive(), screen.hidden);
        EXPECT_EQ(stage["Moved"].Position().x == 1, screen.moved);
        EXPECT_EQ(stage.Get<Widget>("Canvas/Bar").Size().x == 20, screen.tall);
        EXPECT_EQ(stage.Get<Camera>("View").farClip, screen.farClip);
        // Left spans -50 to 50 and Right 60 to 260, so together they run from -50 to 260 with
        // their middle at 105. Centring the pair moves Left by -105.
        EXPECT_NEAR(stage.Get<Widget>("Canvas/Left").At().x, -105, 0.01f);
        EXPECT_EQ(std::lround(stage["Turned"].Euler().z) == 90, screen.wide);
        EXPECT_EQ(stage.Get<Animator>("Look").GetBool("HDAspect"), screen.wide);
        EXPECT_EQ(stage.Get<Widget>("Canvas/Key").Size().x == 30, screen.wide);
        EXPECT_EQ(stage.Get<Image>("Canvas/Key").hitAlpha > 0, screen.wide);
    }
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The widest screen the game is made for, 21:9, as its logical size.
constexpr int kWidest = 4551;

// The tracks run from edge to edge. The title's, the menus' and the levels' backdrops all draw them.
TEST(Backdrop, TheTracksReachBothEdgesOfTheWidestScreen) {
    Screen::SetLogicalSize(kWidest, 1920);
    // The glow and the motes are taken out so that the drawn bounds come from the tracks and not
    // from them.
    Stage stage(
        "children: {Camera: {position: [0, 0, -10], tag: MainCamera, Camera: {size: 5}}, Backdrop: {base: "
        "level/backdrop_still, set: {Glow: remove, Motes: remove}}}");
    stage.Frames(2);
    const Rect drawn = InkBounds();
    EXPECT_LE(drawn.min.x, 0);
    EXPECT_GE(drawn.max.x, kWidest);
    Screen::SetLogicalSize(1080, 1920);
}

}  // namespace
}  // namespace test
