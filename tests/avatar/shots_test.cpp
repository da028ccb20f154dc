/*
 * Plays attempts in an Arena and checks what shots, the super strike and interruptions leave
 * behind. A test builds its scene from text, launches the avatar, raises the static
 * InterfaceCanvas events as the button would, and lets time run with Wait, WaitUntil or Frames.
 * Results are read from Tally counts of events, from public fields of the avatar, the core and the
 * hub, and from the time scale, which everything in the scene shares. The Interruptions tests
 * share a table of moments, an arena of sleeping traps and a check that the next attempt is
 * normal.
 */
#include "arena.h"
#include "avatar/glitch_core_trajectory.h"
#include "avatar/input/aiming_button.h"
#include "avatar/input_manager.h"
#include "avatar/super_in_center.h"
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "form/core.h"
#include "form/core_cues.h"
#include "form/switch_forms.h"
#include "interface/level/in_center_redy.h"

namespace test {
namespace {

// Straight below the origin, so that a shot from here runs up x = 0. Obstacles meant to block that
// shot are placed at x = 0 for this reason.
constexpr Vec2 kBelowCore{0, -3.5f};
// The indent and the line break make this one whole scene entry, so it can be joined with the text
// that Block returns.
const std::string kStrike = "  Strike: avatar/super_strike\n";

// Begins a load and leaves it under way. The caller decides its ending: EndLoadSuperInCenterEvent
// releases it into a strike, ExitLoadSuperInCenterEvent calls it off, and a test may also raise
// neither to catch the avatar still loading.
void LoadSuper(Arena& arena) {
    InterfaceCanvas::StartLoadSuperInCenterEvent.Raise();
    arena.Wait(0.6f);
}

TEST(Shots, OnlyABareShotHurtsTheCoreAndTheLastOneWinsForGood) {
    Arena arena(Zone("Laser", "lethal", {0, 0}, "active: false, scale: 5"));
    Core& core = arena.Get<Core>("Core");
    // With 1 left, a hit that counts shows at once as 0. The bare touch first must leave it at 1,
    // the first shot takes it to 0, and the hub is expected in Win after the second.
    core.HitLeft = 1;
    const Tally touches(Vureru::SimpleBitCore), winHits(Vureru::StartWinHitEvent),
        deaths(Vureru::GlitchDiedEvent);
    arena.Launch(kBelowCore);
    ASSERT_TRUE(arena.WaitUntil([&] { return touches.count == 1; }));
    // Gives a touch that was wrongly counted time to reach HitLeft before it is read.
    arena.Wait(0.3f);
    EXPECT_EQ(core.HitLeft, 1);

    InterfaceCanvas::InCenterEvent.Raise();
    EXPECT_EQ(winHits.count, 1);
    EXPECT_TRUE(arena["Vureru/Figure"].IsActive());
    ASSERT_TRUE(arena.WaitUntil([&] { return core.HitLeft == 0; }));
    // Length drops the direction, so this holds whether the avatar is still heading for the core
    // or already thrown back from it.
    EXPECT_NEAR(Length(arena.Velocity()), 1.5f * kSpeed, 0.01f);

    InterfaceCanvas::InCenterEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Hub().GameState == State::Win; }));
    // A lethal zone over the core and a fire bonus are both let loose after the win. Neither may
    // turn the result into a death, even while the avatar is still being taken in.
    arena["Laser"].SetActive(true);
    InterfaceCanvas::FireBonuseEvent.Raise();
    arena.Wait(1.2f);
    EXPECT_EQ(arena.Hub().GameState, State::Win);
    EXPECT_EQ(deaths.count, 0);
    EXPECT_TRUE(arena.Avatars().empty());
}

// Taken into the core, the avatar keeps its plain look until the end of that frame.
TEST(Shots, ThePlainLookOutlastsTheWinningHitByAFrame) {
    Arena arena;
    arena.Launch();
    arena.Wait(0.2f);
    std::vector<std::string> heard;
    // Both handlers write to one list because the order of the two events is the point; two
    // separate counts would not show it.
    const Connection hit = Vureru::HitCoreEvent.Connect([&] { heard.push_back("hit"); });
    const Connection off = Vureru::DisaledNormalGlitchEvent.Connect([&] { heard.push_back("off"); });
    // Setting the state directly takes the avatar in without a shot, so nothing but the entry
    // itself can raise the two events.
    arena.Avatar().BonusGlitch = Bonus::InCore;
    arena.Frames(2);
    EXPECT_THAT(heard, testing::ElementsAre("hit", "off"));
}

// The box stands at z = 4, well away from the avatar's plane, and must still block the line. Three
// presses then follow with no time between them: they make no win hit and a single simple hit, the
// one that slows time to 0.8.
TEST(Shots, AModuleAtAnyDepthBlocksTheLineAndEveryFewSuchShotsAreSlowed) {
    Arena arena(Block("Box", "indestructible", {0, -1.5f, 4}));
    const Tally winHits(Vureru::StartWinHitEvent), simpleHits(Vureru::StartSimpleHitEvent);
    arena.Launch(kBelowCore);
    InterfaceCanvas::InCenterEvent.Raise();
    EXPECT_TRUE(arena["HintLine/Beam"].IsActive());
    InterfaceCanvas::InCenterEvent.Raise();
    InterfaceCanvas::InCenterEvent.Raise();
    EXPECT_EQ(winHits.count, 0);
    EXPECT_EQ(simpleHits.count, 1);
    EXPECT_EQ(Time::Scale(), 0.8f);
    // The slow motion belongs to the avatar's standstill: by the time it is let go, the scale must
    // be back at 1 and the hint line put away.
    ASSERT_TRUE(arena.WaitUntil([&] { return !arena.Avatar().bGlitchStoped; }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(arena.Velocity().y, 40, 0.01f);
    EXPECT_FALSE(arena["HintLine/Beam"].IsActive());
}

// Only a win hit or a simple hit puts the figure away at its launch, with the sizes of the light it changed;
// a shot from a stop module's hold leaves the arrow as the stick left it.
TEST(Shots, ALaunchPutsAwayOnlyWhatItsShotPutOut) {
    // The obstacle selects the kind of shot: a box on the line makes it an ordinary one, an empty
    // field leaves the way free for the berserk one, and a stop zone catches the avatar first.
    const struct {
        const char* shot;
        std::string obstacle;
        void (*command)(Arena&);
    } cases[] = {
        {"ordinary", Block("Box", "indestructible", {0, -1.5f, 4}),
         [](Arena&) { InterfaceCanvas::InCenterEvent.Raise(); }},
        {"berserk", "",
         [](Arena& arena) {
             LoadSuper(arena);
             InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
             arena.Frames();
             InterfaceCanvas::InCenterEvent.Raise();
         }},
        {"from a hold", Zone("Stop", "trick", {0, -2}, "tag: StopGlitchModule"),
         [](Arena& arena) {
             // The aim may be dragged only once the zone has hold of the avatar; before that this
             // would be a shot in free flight and not one from a hold.
             ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().bDeceleratedOfSpeed; }));
             AimingButton::DragEvent.Raise(Vec2{-1, 0});
             InterfaceCanvas::InCenterEvent.Raise();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        // 0.5 marks the light's own size. A launch that wrote back a size its shot had never
        // stored would replace it, and the check after the launch would see that.
        Arena arena(c.obstacle + "set: {Vureru/Normal/Shine/Particles.size: 0.5}\n");
        const Vureru& avatar = arena.Avatar();
        arena.Launch(kBelowCore);
        c.command(arena);
        ASSERT_TRUE(arena.WaitUntil([&] { return avatar.bInCenterFlyNow; }));
        EXPECT_EQ(avatar.NormalShine->size, 0.5f);
        // The name goes through string_view because == on two const char* compares addresses, not
        // text. The arrow is expected to stay on in the hold case and to be off in the other two.
        EXPECT_EQ(avatar.Aim->IsOwnActive(), std::string_view(c.shot) == "from a hold");
    }
}

TEST(Shots, TheTakeOffBurstStaysOutForASecond) {
    Arena arena(Block("Box", "indestructible", {0, -1.5f, 4}));
    arena.Launch(kBelowCore);
    InterfaceCanvas::InCenterEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return !arena.Avatar().bGlitchStoped; }));
    const Object& burst = arena.Avatar().InCenterShineOut->Self();
    // Measured from the take-off, the burst is still out at 0.9 seconds and gone at 1.1, which
    // brackets the one second without depending on the exact frame.
    arena.Wait(0.9f);
    EXPECT_TRUE(burst.IsActive());
    arena.Wait(0.2f);
    EXPECT_FALSE(burst.IsActive());
}

// Both turn by 57.3 degrees to the radian, a little more than an exact turn.
TEST(Shots, TheHintLineAndTheBurningPathTurnByTheirOwnMeasure) {
    // 90 degrees in radians, turned back with the rounded 57.3, gives about 90.0066. The tolerance
    // of 0.002 is tight enough to tell this from an exact 90, so replacing the factor with a
    // precise one fails the test.
    constexpr float kUpright = 90 * 57.3f * kRadiansPerDegree;
    Arena arena;
    GlitchCoreTrajectory& line = arena.Get<GlitchCoreTrajectory>("HintLine");
    // The line runs straight up and is 2 units long; 400 is the particle rate expected for that
    // length.
    line.Show({0, -1, 0}, {0, 1, 0});
    EXPECT_EQ(line.PS->rate, 400);
    EXPECT_NEAR(line.PS->Self().LocalEuler().z, kUpright, 0.002f);

    arena.Launch();
    arena.Wait(0.1f);
    Object& path = arena["Vureru/BoxFireTriger"];
    path.SetActive(true);
    // The path turns as time passes, not at the moment it is activated, so its angle is read after
    // a short wait.
    arena.Wait(0.1f);
    EXPECT_NEAR(path.Euler().z, kUpright, 0.002f);
}

// In front of all that the field holds, at the camera's near plane.
TEST(Shots, TheHintLineLiesOnTheNearPlane) {
    Arena arena;
    GlitchCoreTrajectory& line = arena.Get<GlitchCoreTrajectory>("HintLine");
    // The ends are given different depths, 3 and -2, on both sides of the avatar's plane, to show
    // that neither depth reaches the drawn line.
    line.Show({0, -1, 3}, {0, 1, -2});
    // The sum is the near plane's depth in the world as long as the camera looks along +z, as it
    // does here.
    const float nearPlane = Camera::Main()->Self().Position().z + Camera::Main()->nearClip;
    for (const Vec3& point : line.LR->points) EXPECT_EQ(point.z, nearPlane);
    for (const Object* part : {&line.PS->Self(), &line.GlitchCircle->Self(), &line.CoreCircle->Self()})
        EXPECT_EQ(part->Position().z, nearPlane);
}

TEST(Shots, OnceTheFinalHitIsArmedTimeCrawlsAndAnyShotIsAShieldedWinHit) {
    // The screen stands between the avatar and the core. In ordinary play it would turn the shot
    // into a simple hit; with the final hit armed the shot must count as a win hit all the same.
    Arena arena(Block("Screen", "indestructible", {0, -0.6f, 0}));
    const Tally winHits(Vureru::StartWinHitEvent), finalHits(Vureru::CoreLevelEndHit);
    arena.Launch(kBelowCore);
    CheckFinalCoreLevelAnimations::FinalHitEvent.Raise();
    // The crawl does not set in with the event but a moment after it, so the scale is read after a
    // quarter of a second.
    arena.Wait(0.25f);
    EXPECT_EQ(Time::Scale(), 0.05f);
    InterfaceCanvas::InCenterEvent.Raise();
    EXPECT_EQ(winHits.count, 1);
    // The limit is set by hand because the flight begins at a twentieth of normal speed and takes
    // far longer than usual.
    ASSERT_TRUE(arena.WaitUntil([&] { return finalHits.count == 1; }, 15));
    EXPECT_TRUE(arena.Avatar().bShield);
}

// A death pauses time, and the wait for the crawl must not end in the next attempt; nor may it slow the
// result.
TEST(Shots, TheFinalHitsCrawlReachesNeitherTheResultNorTheNextAttempt) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Arena arena;
        arena.Launch();
        CheckFinalCoreLevelAnimations::FinalHitEvent.Raise();
        if (won) {
            arena.Hub().GameState = State::Win;
        } else {
            arena.Avatar().BonusGlitch = Bonus::Death;
            arena.BringBackPad();
        }
        // Longer than the 0.25 seconds after which the crawl was seen in the test above, so a wait
        // that outlived the win or the death would have slowed time by now.
        arena.Wait(0.3f);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(SuperStrike, TheSwarmBreaksModulesThenTheAvatarBurnsItsWayIn) {
    // One module for each way of being struck: East is regular and must break, North is
    // strengthened and must drop to the regular layer, and OnPath lies at 0.85 of the way from the
    // core to the launch point (1.5, -3.5), where the avatar itself will pass.
    Arena arena(kStrike + Block("East", "regular", {1, 0, 0}) + Block("North", "strengthened", {0, 1, 2}) +
                Block("OnPath", "regular", {1.5f * 0.85f, -3.5f * 0.85f, 0}));
    // The strike is switched on when the avatar asks for it, so its swarm starts from the avatar's
    // own signal and not from the test's timing.
    const Connection show = Vureru::ShowSuperInCenterEvent.Connect([&] { arena["Strike"].SetActive(true); });
    const Tally hits(PseudoGlitch::HitEvent), ends(SuperInCenter::SuperInCenterEndEvent);
    // Hidden while the swarm is out, so that it is left for the avatar to burn; it comes back once
    // the swarm has ended.
    arena["OnPath"].SetActive(false);
    arena.Launch();
    LoadSuper(arena);
    EXPECT_TRUE(arena["Vureru/LoadFigure"].IsActive());
    InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
    EXPECT_TRUE(arena.Avatar().Berserk && arena.Avatar().bShield);

    ASSERT_TRUE(arena.WaitUntil([&] { return hits.count > 0; }));
    // A hit of the swarm slows time to 0.2, and the swarm's end must find it back at 1, after 16
    // hits in all.
    EXPECT_EQ(Time::Scale(), 0.2f);
    ASSERT_TRUE(arena.WaitUntil([&] { return ends.count > 0; }));
    EXPECT_EQ(hits.count, 16);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(arena["East"].IsActive());
    EXPECT_EQ(arena["North"].Layer(), Layers::kRegular);

    arena["OnPath"].SetActive(true);
    ASSERT_TRUE(arena.WaitUntil([&] { return !arena["Strike"].IsActive(); }));
    EXPECT_FALSE(arena["OnPath"].IsActive());
    EXPECT_EQ(ExpManager::GetRecExp(), 3);
    // The end of berserk is awaited before the saved count is read. The strike by itself does not
    // win: the hub must still be in Run.
    ASSERT_TRUE(arena.WaitUntil([&] { return !arena.Avatar().Berserk; }));
    EXPECT_EQ(LoadSave::LoadInt(Keys::kNeuroCount), 1);
    EXPECT_EQ(arena.Hub().GameState, State::Run);
}

// Shown again, each pseudo-avatar starts from its place, and the flash from wherever it was left.
TEST(SuperStrike, ShownAgainItsSwarmStartsHomeAndItsFlashAsItWasLeft) {
    Arena arena(kStrike);
    Object& strike = arena["Strike"];
    Object& spark = arena.Get<SuperInCenter>("Strike").PseudoGlitchObjects[0]->Self();
    Sprite& flash = arena.Get<Sprite>("Strike/Flash");
    // Both are disturbed before the strike is switched on, so activation alone decides what is put
    // back and what is kept.
    spark.SetLocalPosition({0, 1, 0});
    flash.color.a = 0.3f;
    strike.SetActive(true);
    EXPECT_EQ(spark.LocalPosition().y, 0);
    EXPECT_EQ(flash.color.a, 0.3f);
}

// Where there is no hub, as in a fight, the strike gives time back itself, a real second after its last hit;
// the pause menu keeps its standstill all the same.
TEST(SuperStrike, WithoutAHubTimeComesBackASecondAfterTheLastHit) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "slowed elsewhere");
        // A plain Stage is used in place of an Arena, because an Arena brings a hub with it.
        Stage stage(
            "children: {Camera: level/camera, Transition: flow/transition, Menu: "
            "menus/pause_without_hub, Strike: avatar/super_strike}");
        stage["Strike"].SetActive(true);
        if (paused) {
            stage.Tap("Pause");
            stage.Wait(0.5f);
        }
        // Raised directly, with no swarm needed, so the moment of the last hit is known exactly.
        PseudoGlitch::HitEvent.Raise();
        if (!paused) {
            EXPECT_EQ(Time::Scale(), 0.2f);
            // A second slowdown on top of the strike's own: the strike must leave it alone until
            // its second is over and then set 1, not the 0.2 it chose or the 0.1 it found.
            Time::SetScale(0.1f);
        }
        // 0.9 seconds is too early and 1.1 is past the mark. At a scale of 0.1 only about 0.11
        // scaled seconds go by in that time, so the count must run on real time.
        stage.Wait(0.9f);
        EXPECT_EQ(Time::Scale(), paused ? 0 : 0.1f);
        stage.Wait(0.2f);
        EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
    }
}

// Only a shot is refused to an avatar that has ended; the ready ring, a super load and a win's release of one
// still reach it.
TEST(SuperStrike, AnAvatarThatHasEndedStillAnswersTheButton) {
    // A row tells how the avatar ends, by a win or a death, and whether a load is under way by
    // then. Its function presses the button and returns whether the avatar reacted.
    const struct {
        const char* what;
        bool loading, won;
        std::function<bool(Arena&)> answered;
    } cases[] = {
        {"the ready ring, dead", false, false,
         [](Arena& arena) {
             InCenterRedy::InCenterRedyEvent.Raise();
             return arena.Avatar().CircleAnimation->IsActive();
         }},
        {"a super load, dead", false, false,
         [](Arena& arena) {
             // Created just before the press, so that it counts this reaction and nothing from
             // earlier in the attempt.
             const Tally loads(Vureru::StartSuperIncenterEvent);
             LoadSuper(arena);
             return arena.Avatar().bGlitchStoped && loads.count == 1;
         }},
        {"the release of a load, won", true, true,
         [](Arena&) {
             const Tally strikes(Vureru::ShowSuperInCenterEvent);
             InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
             return strikes.count == 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Arena arena;
        arena.Launch();
        if (c.loading) LoadSuper(arena);
        // The two assignments have different enum types, which a conditional expression cannot
        // join; casting both to void lets it choose between them.
        c.won ? void(arena.Hub().GameState = State::Win) : void(arena.Avatar().BonusGlitch = Bonus::Death);
        // The new state takes effect as frames run, so HasEnded is asserted before the button is
        // tried.
        arena.Frames(3);
        ASSERT_TRUE(arena.Avatar().HasEnded());
        EXPECT_TRUE(c.answered(arena));
    }
}

TEST(SuperStrike, ADeathDuringTheLoadWaitsForTheReleaseAndComesOnce) {
    Arena arena;
    const Tally deaths(Vureru::GlitchDiedEvent), strikes(Vureru::ShowSuperInCenterEvent);
    arena.Launch();
    LoadSuper(arena);
    // The death is set while the button is still held. It stays pending for as long as the load
    // lasts; the release then brings it about once, in place of the strike and the berserk.
    arena.Avatar().BonusGlitch = Bonus::Death;
    arena.Wait(0.3f);
    EXPECT_EQ(deaths.count, 0);
    InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
    arena.Wait(0.3f);
    EXPECT_EQ(deaths.count, 1);
    EXPECT_EQ(strikes.count, 0);
    EXPECT_FALSE(arena.Avatar().Berserk);
}

TEST(SuperStrike, OnceBerserkHasBeenRaisedEveryEndOfTheMainAvatarClosesItAgain) {
    Arena arena;
    const Tally ends(Vureru::EndBerserkEvent), exits(Vureru::ExitSuperIncenterEvent);
    arena.Launch();
    LoadSuper(arena);
    InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
    // Long enough for berserk to run out by itself: one end is counted, and no exit from the load.
    arena.Wait(5.5f);
    ASSERT_EQ(ends.count, 1);
    ASSERT_EQ(exits.count, 0);
    // Each death closes them once, and the loss that follows closes the load once more.
    for (const int attempt : {1, 2}) {
        SCOPED_TRACE(attempt);
        // The first round uses the attempt already in flight. The second starts afresh and never
        // loads a super, which shows that the closing events still come with a later death.
        if (attempt > 1) {
            arena.BringBackPad();
            arena.Launch();
            arena.Wait(0.6f);
        }
        arena.Avatar().BonusGlitch = Bonus::Death;
        arena.Frames(3);
        // Berserk's own end gave 1 and each death adds 1, so 2 and then 3. The exits start at 0
        // and gain two per death, so 2 and then 4.
        EXPECT_EQ(ends.count, 1 + attempt);
        EXPECT_EQ(exits.count, 2 * attempt);
    }
}

// Everything that an attempt can be in the middle of.
const std::map<std::string, void (*)(Arena&)> kMoments = {
    {"win hit", [](Arena&) { InterfaceCanvas::InCenterEvent.Raise(); }},
    {"simple hit",
     [](Arena& arena) {
         // With the screen on the line, shots are blocked, and the loop presses until one of them
         // slows time. It stands still while it does so, so the avatar cannot drift off the
         // blocked line.
         arena["Screen"].SetActive(true);
         while (Time::Scale() == 1) InterfaceCanvas::InCenterEvent.Raise();
     }},
    {"shot in flight",
     [](Arena& arena) {
         InterfaceCanvas::InCenterEvent.Raise();
         ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().bInCenterFlyNow; }));
         // Sent straight up instead of to the core, so that the interruption finds the shot still
         // in flight and not already landed.
         arena.Avatar().Own<Body>().SetVelocity(kUp * kSpeed);
     }},
    {"super load",
     [](Arena& arena) {
         // The load is called off at once because the death that follows is expected within the
         // attempt, not after a release that nobody would make.
         LoadSuper(arena);
         // A death would wait for this release.
         InterfaceCanvas::ExitLoadSuperInCenterEvent.Raise();
     }},
    {"berserk",
     [](Arena& arena) {
         LoadSuper(arena);
         InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
     }},
    {"stop hold",
     [](Arena& arena) {
         // Each trap is woken only by its own moment and lies in the path of the default launch;
         // the wait ends when the avatar is caught.
         arena["Stop"].SetActive(true);
         ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().bDeceleratedOfSpeed; }));
     }},
    {"cell hold",
     [](Arena& arena) {
         arena["Cell"].SetActive(true);
         ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().CellExplodeCatched; }));
     }},
    {"bouncing",
     [](Arena& arena) {
         arena["Bumper"].SetActive(true);
         // A limit of 1 makes the bouncing set in quickly. It goes to 4 afterwards, so that the
         // bouncing is still going on when the attempt is cut short.
         arena.Avatar().MaxBounsingCount = 1;
         ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().bBouncing; }));
         arena.Avatar().MaxBounsingCount = 4;
     }},
    {"shield",
     [](Arena& arena) {
         // The shield is recognised by the layer rule it changes, which is shared by the whole of
         // physics and would outlive the avatar if nobody restored it.
         arena["Gift"].SetActive(true);
         ASSERT_TRUE(arena.WaitUntil([&] { return !Physics::LayersMeet(Layers::kAvatar, Layers::kLethal); }));
     }},
    {"fire", [](Arena&) { InterfaceCanvas::FireBonuseEvent.Raise(); }},
    {"crazy", [](Arena&) { InterfaceCanvas::CrazyBonuseEvent.Raise(); }},
    {"clone wave", [](Arena&) { InterfaceCanvas::CloneGlitchBonuseEvent.Raise(); }},
};

Arena ArenaWithTraps() {
    // Everything sleeps until its moment wakes it. The screen is at half the launch point, 0.5 *
    // (1.5, -3.5) = (0.75, -1.75), and so on the line to the core; the other traps lie above the
    // launch point at x = 1.5. The target is on the far side, out of reach of the first flight.
    return Arena(Block("Screen", "indestructible", {0.75f, -1.75f, 0}, "active: false") +
                 Block("Bumper", "regular", {1.5f, -2, 0}, "active: false") +
                 Zone("Stop", "trick", {1.5f, -2}, "active: false, tag: StopGlitchModule") +
                 Zone("Cell", "trick", {1.5f, -2}, "active: false, tag: CellExplodeModule") +
                 Zone("Gift", "trick", {1.5f, -2}, "active: false, tag: GlitchShieldModule") +
                 Block("Target", "regular", {-1.5f, -2, 0}, "active: false"));
}

// Starts the next attempt and checks what an interruption could have left behind: speed, time
// scale, input, class, shield, berserk, bouncing, clones and the layer rule.
void ExpectANormalAttempt(Arena& arena) {
    arena.BringBackPad();
    arena["Target"].SetActive(true);
    // Launched at x = -1.5, away from the trap that the moment may have left awake, so only a
    // leftover state can disturb this flight.
    arena.Launch({-1.5f, -3.5f});
    // Only the direction is given. The speed is expected to be kSpeed again 0.7 seconds later, and
    // x must not have moved, so a leftover slowdown or pull would show.
    arena.Avatar().Own<Body>().SetVelocity(kUp);
    arena.Wait(0.7f);
    EXPECT_FALSE(arena["Target"].IsActive());
    EXPECT_NEAR(arena.Position().x, -1.5f, 0.01f);
    EXPECT_NEAR(Length(arena.Velocity()), kSpeed, 0.01f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(arena.Get<InputManager>("InputManager").InputIsActive);
    EXPECT_EQ(arena.Avatar().ClassGlitch, Class::Original);
    EXPECT_FALSE(arena.Avatar().bShield || arena.Avatar().Berserk || arena.Avatar().bBouncing);
    EXPECT_EQ(arena.Hub().Clones, 0);
    // Clones of the cut-off attempt get another half second to disappear; the count of clones in
    // the hub must be 0 before that.
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.Avatars().size() == 1; }, 0.5f));
    EXPECT_TRUE(Physics::LayersMeet(Layers::kAvatar, Layers::kLethal));
}

TEST(Interruptions, ADeathOrAFormSwitchLeavesTheNextAttemptNormal) {
    // Crosses every moment with both interruptions, each pair in a new arena. A moment added to
    // kMoments is covered here and in the win test without further work.
    for (const auto& [moment, begin] : kMoments) {
        for (const bool death : {true, false}) {
            SCOPED_TRACE(format("{} during {}", death ? "death" : "switch", moment));
            Arena arena = ArenaWithTraps();
            arena.Launch();
            begin(arena);
            arena.Frames();
            if (death) {
                // All avatars get the death, not just the main one: after a clone wave a surviving
                // copy would keep the attempt going.
                for (Vureru* avatar : arena.Avatars()) avatar->BonusGlitch = Bonus::Death;
            } else {
                SwitchForms::FormSwitchedEvent.Raise();
            }
            ExpectANormalAttempt(arena);
        }
    }
}

TEST(Interruptions, AWinLeavesTimeRunning) {
    for (const auto& [moment, begin] : kMoments) {
        SCOPED_TRACE(moment);
        Arena arena = ArenaWithTraps();
        arena.Launch();
        begin(arena);
        arena.Frames();
        arena.Hub().GameState = State::Win;
        // Outlasts the slowdowns and the entry into the core, so what is read is the settled state
        // and not a passing one.
        arena.Wait(1.5f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(arena.Avatars().empty());
    }
}

// With or without a super load under way, a won wave enters the core one avatar at a time, once each.
TEST(Interruptions, AWinTakesEachAvatarIntoTheCoreOnce) {
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "flying");
        Arena arena;
        const Tally entries(Vureru::HitCoreEvent), exits(Vureru::ExitSuperIncenterEvent);
        arena.Launch();
        InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
        ASSERT_EQ(arena.Avatars().size(), 2u);
        if (loading) LoadSuper(arena);
        arena.Hub().GameState = State::Win;
        arena.Frames(3);
        EXPECT_EQ(entries.count, 2);
        // One exit is expected whether or not a load was under way, and although two avatars go
        // in.
        EXPECT_EQ(exits.count, 1);
        arena.Wait(1.2f);
        EXPECT_TRUE(arena.Avatars().empty());
        // Counted again after the avatars are gone, since an entry repeated on a later frame would
        // not have shown after three.
        EXPECT_EQ(entries.count, 2);
    }
}

}  // namespace
}  // namespace test
