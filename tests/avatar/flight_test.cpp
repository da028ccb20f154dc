/*
 * Launches the avatar along known lines and checks what it meets: modules, walls, the core, lethal
 * things, gravity, portals and the stop module with its aiming stick. Most tests place an obstacle
 * on the straight path up from kStart and wait for a time or an event worked out from kSpeed.
 * Later ones play the same scene twice, first to learn the frame of an event and then to doom the
 * avatar at the start of that very frame. The drawing tests read the vertices of a trail to tell
 * whether a jump leaves a streak.
 */
#include "arena.h"
#include "avatar/input/aiming_button.h"
#include "avatar/input_manager.h"
#include "core/progress/exp_manager.h"

namespace test {
namespace {

// Straight above kStart: the avatar flies 2.5 units to get here, about 0.43 s at kSpeed.
constexpr Vec3 kAhead{1.5f, -1, 0};

TEST(Contacts, EachKindOfModuleTakesAHitInItsOwnWay) {
    const struct {
        const char* layer;
        bool survives;
        int layerAfter;
        float experience;
    } cases[] = {{"regular", false, Layers::kRegular, 1},
                 {"strengthened", true, Layers::kRegular, 1},
                 {"indestructible", true, Layers::kIndestructible, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.layer);
        // The box lies 3 units off in depth and must be hit all the same, since the flight is
        // judged in the plane.
        Arena arena(Block("Box", expected.layer, kAhead + Vec3(0, 0, 3)));
        arena.Launch();
        arena.Wait(0.8f);
        // All three kinds throw the avatar straight back at full speed, also the one that breaks.
        // What differs is the module: the strengthened one survives its first hit as a regular one
        // and still gives its point.
        EXPECT_LT(Distance(arena.Velocity(), {0, -kSpeed}), 0.01f);
        EXPECT_EQ(arena["Box"].IsActive(), expected.survives);
        EXPECT_EQ(arena["Box"].Layer(), expected.layerAfter);
        EXPECT_EQ(ExpManager::GetRecExp(), expected.experience);
    }
}

TEST(Contacts, OnlyTheNearestOfAColumnBreaks) {
    // The three share a place in the plane and differ in depth alone; the one at z -1 is the
    // nearest. Far is listed first, so breaking whatever comes first in the scene would fail.
    Arena arena(Block("Far", "regular", {1.5f, -1, 1}) + Block("Near", "regular", {1.5f, -1, -1}) +
                Block("Middle", "regular", kAhead));
    arena.Launch();
    arena.Wait(0.8f);
    EXPECT_FALSE(arena["Near"].IsActive());
    EXPECT_TRUE(arena["Middle"].IsActive() && arena["Far"].IsActive());
}

// The burning box of the super strike goes out at a module or a counted core hit, not at a touch of the core.
TEST(Contacts, OnlyAModuleOrACountedCoreHitPutsOutTheBurningBox) {
    const struct {
        const char* what;
        std::string obstacle;
        Vec2 heading;
        bool burns;
    } cases[] = {{"a touch of the core", "", -kStart, true},
                 {"an indestructible module", Block("Box", "indestructible", kAhead), {0, 1}, false}};
    for (const auto& touch : cases) {
        SCOPED_TRACE(touch.what);
        Arena arena(touch.obstacle);
        const Tally touches(Vureru::SimpleBitCore), walls(Vureru::HitIndescructibleEvent);
        // The heading is made one unit long, so both rows swipe the same distance. The first
        // points from the start to the centre, where the core is.
        arena.Launch(kStart, Normalized(touch.heading));
        arena.Frames();
        // The box is lit by hand after the launch. A strike would light it too, but would bring
        // hits of its own.
        Object& box = arena.Avatar().BoxFireTriger->Self();
        box.SetActive(true);
        ASSERT_TRUE(arena.WaitUntil([&] { return touches.count + walls.count > 0; }));
        EXPECT_EQ(box.IsActive(), touch.burns);
    }
}

TEST(Contacts, ABackAndForthBetweenTwoWallsIsBentAtTheThirdHit) {
    Arena arena;
    const Tally hits(Vureru::HitScreenEdgeEvent);
    arena.Launch(kStart, {1, 0});
    ASSERT_TRUE(arena.WaitUntil([&] { return hits.count == 2; }));
    // Two hits must not bend the path yet: launched level, the avatar still flies level after
    // them. The third gives it an upward part, while the speed as a whole stays at kSpeed.
    EXPECT_NEAR(arena.Velocity().y, 0, 0.01f);
    ASSERT_TRUE(arena.WaitUntil([&] { return hits.count == 3; }));
    EXPECT_GT(arena.Velocity().y, 1);
    EXPECT_NEAR(Length(arena.Velocity()), kSpeed, 0.01f);
}

TEST(Contacts, LethalThingsKillOnceTheLaunchShieldIsGone) {
    // Early is 1.5 units up, reached after about 0.26 s, and the laser 5.5 units up, after about
    // 0.95 s. A death at the first would show as another cause and a lower place, so both are
    // checked.
    Arena arena(Zone("Early", "lethal", {1.5f, -2}) +
                Block("Laser", "lethal", {1.5f, 2, 0}, "tag: ScreenLaser"));
    std::optional<Vureru::DeathType> cause;
    const Connection died = Vureru::GlitchDiedEvent.Connect([&](Vureru::DeathType type) { cause = type; });
    arena.Launch();
    ASSERT_TRUE(arena.WaitUntil([&] { return cause.has_value(); }));
    EXPECT_EQ(cause, Vureru::DeathType::Laser);
    EXPECT_GT(arena.Position().y, 1);
}

TEST(Flight, GravityBendsThePathButNotTheSpeed) {
    // The start is about 2.9 from the well, just within its radius of 3, so the pull to the left
    // acts from the launch on.
    Arena arena(
        "  Well: {tag: GravityModule, position: [0, -1], GravityModuleScript: {GravitiForce: 5, "
        "GravitiRadius: 3}}");
    arena.Launch();
    arena.Wait(0.5f);
    EXPECT_LT(arena.Velocity().x, -1);
    EXPECT_NEAR(Length(arena.Velocity()), kSpeed, 0.4f);
}

TEST(Flight, AWrappingFieldBringsTheAvatarInOnTheOtherSide) {
    Arena arena("  Wrap: {SetTPGlitch: {glitch: Vureru, DisableObjects: Walls}}");
    arena.Launch(kStart, {1, 0});
    // At kSpeed the avatar covers about 2.3 units, enough to leave on the right. It must then be
    // on the left and still flying to the right: the jump moves it and does not turn it.
    arena.Wait(0.4f);
    EXPECT_LT(arena.Position().x, -1);
    EXPECT_GT(arena.Velocity().x, 0);
}

// The look's trails draw nothing for a moment after the jump, and then only on the side it came in by.
TEST(Flight, AWrapNamesItsSideAndDrawsNoStreakAcrossTheField) {
    Arena arena("  Wrap: {SetTPGlitch: {glitch: Vureru, DisableObjects: Walls}}");
    Vureru& avatar = arena.Avatar();
    arena.Launch(kStart, {1, 0});
    InterfaceCanvas::ElectricBonuseEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Position().x < 0; }));
    EXPECT_EQ(avatar.Gap, Vureru::GapEnum::Right);
    Trail& trail = *avatar.Electric->GetInChildren<Trail>();
    // Draws into a fresh list at each call and copies the vertices out, because the list ends with
    // the lambda.
    const auto drawn = [&] {
        DrawList list;
        list.Reset();
        trail.Draw(list, Camera::Main());
        return std::vector(list.Vertices().begin(), list.Vertices().end());
    };
    // Three looks at one jump: nothing in the frame where it shows, nothing two frames later, and
    // something again after a further 0.1 s.
    EXPECT_TRUE(drawn().empty());
    arena.Frames(2);
    EXPECT_TRUE(drawn().empty());
    arena.Wait(0.1f);
    const auto vertices = drawn();
    EXPECT_FALSE(vertices.empty());
    // A streak across the field would have one end in the right half of the screen.
    for (const FlatVertex& vertex : vertices) EXPECT_LT(vertex.position.x, Screen::Size().x / 2);
}

TEST(TrickModules, EveryKindIsAnnouncedOnce) {
    const std::pair<const char*, Event<Vureru&, Object&>&> kinds[] = {
        {"ReturnSecureModule", Vureru::HitReturnSecureEvent},
        {"GrowingModule", Vureru::HitGrowingEvent},
        {"GravityModule", Vureru::HitGravityEvent},
        {"RamifyingModule", Vureru::HitRamifyingEvent},
        {"RamifyingRegularModule", Vureru::HitRamifyingRegularEvent},
        {"LaserFieldModule", Vureru::HitLaserFieldEvent},
        {"LaserRayModule", Vureru::HitLaserRayEvent},
        {"BlackHoleModule", Vureru::HitBlackHoleEvent}};
    for (const auto& [tag, event] : kinds) {
        SCOPED_TRACE(tag);
        Arena arena(Block("Box", "trick", {1.5f, 0, 0}, format("tag: {}", tag)));
        const Tally hits(event);
        arena.Launch();
        arena.Wait(1.1f);
        EXPECT_EQ(hits.count, 1);
        // Both ramifying tags, the plain and the regular one, contain this word, and theirs are
        // the boxes that vanish. The black hole alone ends the attempt.
        EXPECT_EQ(arena["Box"].IsActive(), !Contains(tag, "Ramifying"));
        EXPECT_EQ(arena.Hub().GameState == State::Lose, Contains(tag, "BlackHole"));
    }
}

TEST(TrickModules, APortalLeadsToTheOtherAndNotBack) {
    Arena arena(Zone("In", "trick", kAhead, "tag: PortalModule") +
                Zone("Out", "trick", {-1.5f, 1}, "tag: PortalModule"));
    arena.Launch();
    // Of the 4 units flown in 0.7 s, 2.5 lead to the first portal and the rest go on upwards from
    // the second, to about y 2.5. Being thrown back would put x at 1.5 again.
    arena.Wait(0.7f);
    EXPECT_NEAR(arena.Position().x, -1.5f, 0.01f);
    EXPECT_GT(arena.Position().y, 2);
}

// Unlike a wrap across the field, a portal jump leaves the look alone: its trail is drawn on through the
// jump.
TEST(TrickModules, APortalJumpKeepsTheLookGoing) {
    Arena arena(Zone("In", "trick", kAhead, "tag: PortalModule") +
                Zone("Out", "trick", {-1.5f, 1}, "tag: PortalModule"));
    arena.Launch();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Position().x < 0; }));
    Trail& trail = *arena.Avatar().NormalTail->Self().Get<Trail>();
    DrawList list;
    list.Reset();
    trail.Draw(list, Camera::Main());
    // Read in the frame where the jump first shows, the moment at which a wrap across the field
    // would draw nothing.
    EXPECT_FALSE(list.Vertices().empty());
}

TEST(TrickModules, APortalOfAFormShownLaterWorksEvenAmongTooMany) {
    Arena arena(
        Zone("In", "trick", kAhead, "tag: PortalModule") +
        Zone("Out", "trick", {-1.5f, 1}, "tag: PortalModule, active: false") +
        "  Crowd: {layout: {item: {tag: PortalModule, active: false}, ring: {count: 600, radius: 9}}}");
    // Shown after the scene has opened, so a list of portals that were active at the start would
    // miss it. The 600 in the ring stay off and must not be chosen as the way out.
    arena["Out"].SetActive(true);
    arena.Launch();
    arena.Wait(0.7f);
    EXPECT_NEAR(arena.Position().x, -1.5f, 0.01f);
}

TEST(TrickModules, ASpringThrowsTheAvatarAtSomethingLethal) {
    Arena arena(Zone("Spring", "trick", {1.5f, 2}, "tag: SpringModule") +
                "  Laser: {layer: lethal, position: [-2, 2], BoxCollider: [0.1, 1, 1]}");
    arena.Launch();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena["HintLine/Beam"].IsActive(); }, 2));
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.Hub().GameState == State::Lose; }, 1));
}

TEST(TrickModules, ACellKeepsTheAvatarUntilItOpens) {
    Arena arena(Zone("Cell", "trick", kAhead, "tag: CellExplodeModule"));
    arena.Launch();
    arena.Wait(1);
    // The call to the centre comes while the avatar is held and must not pull it out of the cell.
    InterfaceCanvas::InCenterEvent.Raise();
    arena.Wait(2);
    EXPECT_EQ(arena.Position(), Vec2(kAhead));
    // The cell counts as open once its collider is off. The avatar then goes on in the direction
    // it came in with, at full speed.
    arena.Get<SphereCollider>("Cell").SetEnabled(false);
    arena.Frames(2);
    EXPECT_LT(Distance(arena.Velocity(), {0, kSpeed}), 0.01f);
}

TEST(TrickModules, AShieldEndsWithItsAnimationOrWithItsBearer) {
    for (const bool hidden : {false, true}) {
        Arena arena(Zone("Gift", "trick", {1.5f, 1}, "tag: GlitchShieldModule") +
                    Block("Laser", "lethal", {1.5f, 2, 0}));
        arena.Launch();
        arena.Wait(1.2f);
        EXPECT_GT(arena.Position().y, 3);
        // Both go before the shield ends: the gift could otherwise grant a new one, and the laser
        // could kill the avatar during the long wait.
        arena["Gift"].SetActive(false);
        arena["Laser"].SetActive(false);
        hidden ? arena["Vureru"].SetActive(false) : arena.Wait(5);
        // Whether two layers meet holds for the whole world and not for one avatar. Left off by a
        // bearer that was hidden, it would keep later attempts from dying.
        EXPECT_TRUE(Physics::LayersMeet(Layers::kAvatar, Layers::kLethal));
        EXPECT_FALSE(arena.Avatar().bShield);
    }
}

class StopModule : public testing::Test {
protected:
    // Brings every test to the same point: the avatar held at the module, a finger on the stick
    // and dragged to the left, and swipes switched off. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override {
        arena.Launch();
        ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().bDeceleratedOfSpeed; }));
        // The stick is shown once the avatar is held, and its centre is read after that.
        arena["Canvas/Stick"].SetActive(true);
        const Vec2 centre = arena.Get<Widget>("Canvas/Stick").ScreenCentre();
        arena.hand.Down(centre);
        arena.hand.Move(centre - Vec2(500, 0), 0.2f);
        ASSERT_FALSE(Swipes());
    }
    bool Swipes() const { return arena.Get<InputManager>("InputManager").InputIsActive; }

    Arena arena{Zone("Stop", "trick", kAhead, "tag: StopGlitchModule") +
                "  Canvas: {base: ui/canvas, children: {Stick: avatar/aiming_stick}}"};
};

// Plays until the event is first heard, and tells in which frame. Runs repeat exactly, so a second run can
// doom the avatar at the start of that frame, before its death can show.
template <class... Args>
std::optional<int> PlayUntil(Arena& arena, Event<Args...>& event, std::optional<int> doomedAt = {}) {
    const Tally heard(event);
    arena.Launch();
    for (int frame = 0; frame < 120; ++frame) {
        // An empty doomedAt equals no frame number, so the first run dooms nobody. The blow comes
        // before the frame is run, which keeps the meeting and the death in the same frame.
        if (frame == doomedAt) arena.Avatar().HitrdLaser();
        arena.Frames();
        if (heard.count > 0) return frame;
    }
    return std::nullopt;
}

template <class... Args>
std::optional<int> FirstHeard(const std::string& scene, Event<Args...>& event) {
    // This arena is gone when the function returns, so the second run begins with a new scene and
    // a flight that repeats the first.
    Arena arena(scene);
    return PlayUntil(arena, event);
}

// Past the launch shield.
constexpr Vec3 kFar{1.5f, 1, 0};

// In the frame that its death takes to show, a doomed avatar still meets what it runs into.
TEST(TrickModules, ADoomedAvatarStillMeetsWhatItRunsInto) {
    const std::string stop = Block("Stop", "trick", kFar, "tag: StopGlitchModule");
    const auto caught = FirstHeard(stop, Vureru::DeceleratedOfSpeedEvent);
    ASSERT_TRUE(caught);
    {
        Arena arena(stop);
        const Tally released(Vureru::DeceleratedOfSpeedEndEvent);
        // Equal frames mean that the doomed avatar was caught exactly when the unharmed one was.
        // Two empty results would be equal as well, which is why caught is asserted first.
        EXPECT_EQ(PlayUntil(arena, Vureru::DeceleratedOfSpeedEvent, caught), caught);
        EXPECT_EQ(released.count, 1) << "the death lets go";
    }

    const std::string growing = Zone("Grow", "trick", kFar, "tag: GrowingModule");
    const auto grown = FirstHeard(growing, Vureru::HitGrowingEvent);
    ASSERT_TRUE(grown);
    {
        Arena arena(growing);
        EXPECT_EQ(PlayUntil(arena, Vureru::HitGrowingEvent, grown), grown);
    }

    // Its decoys are as doomed as it is.
    const std::string cloning = Zone("Maker", "trick", kFar, "tag: CloneGlitchModule");
    const auto cloned = FirstHeard(cloning, Vureru::HitCloneGlitchEvent);
    ASSERT_TRUE(cloned);
    {
        Arena arena(cloning);
        EXPECT_EQ(PlayUntil(arena, Vureru::HitCloneGlitchEvent, cloned), cloned);
        // Without the doom there would be three avatars here. The decoys go at once, and the dead
        // avatar itself still lingers as the one that is left.
        arena.Frames(2);
        EXPECT_EQ(arena.Avatars().size(), 1u);
    }

    const std::string fatal = Zone("Fatal", "lethal", kFar);
    const auto died = FirstHeard(fatal, Vureru::GlitchDiedEvent);
    ASSERT_TRUE(died);
    {
        Arena arena(fatal);
        std::optional<Vureru::DeathType> cause;
        const Connection heard =
            Vureru::GlitchDiedEvent.Connect([&](Vureru::DeathType type) { cause = type; });
        EXPECT_EQ(PlayUntil(arena, Vureru::GlitchDiedEvent, died), died);
        EXPECT_EQ(cause, Vureru::DeathType::Other) << "the laser's cause gives way to the lethal volume's";
    }
}

// A turning form may bring a stop module over an avatar that lies dead. Nothing would free it again: the next
// launch would find it held at the module.
TEST(TrickModules, AStopModuleLeavesAnAvatarThatLiesDeadAlone) {
    // The stop module starts on the other side of the field, off the path, and is moved onto the
    // avatar only after the attempt is lost.
    Arena arena(Block("Fatal", "lethal", kFar) + Zone("Stop", "trick", {-1.5f, 1}, "tag: StopGlitchModule"));
    const Tally held(Vureru::DeceleratedOfSpeedEvent);
    arena.Launch();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Hub().GameState == State::Lose; }));
    arena["Stop"].SetPosition(arena.Avatar().Self().Position());
    arena.Frames(3);
    arena["Fatal"].SetActive(false);
    arena.BringBackPad();
    arena.Launch();
    // In 0.3 s the avatar gets to about y -1.8, still well below the module, which now lies near
    // the place of the death. Any hold counted by then would come from the time it lay dead.
    arena.Wait(0.3f);
    EXPECT_EQ(held.count, 0);
    EXPECT_LT(Distance(arena.Velocity(), {0, kSpeed}), 0.01f);
}

TEST_F(StopModule, TheStickFiresTheAvatarWhereItPoints) {
    EXPECT_EQ(arena.Position(), Vec2(kAhead));
    // The finger went 500 to the left, but the knob stops at 70.
    EXPECT_NEAR(arena.Get<Widget>("Canvas/Stick/Rest/Knob").At().x, -70, 0.1f);
    arena.hand.Up();
    arena.Frames(2);
    EXPECT_LT(Distance(arena.Velocity(), {-kSpeed, 0}), 0.01f);
    EXPECT_TRUE(Swipes());
}

TEST_F(StopModule, AStickHiddenUnderTheFingerGivesSwipesBack) {
    arena["Stop"].SetActive(false);
    arena["Canvas/Stick"].SetActive(false);
    arena.Frames(2);
    EXPECT_TRUE(Swipes());
    // With the module gone the avatar resumes its old way up. It is not fired to the left, where
    // the stick was pointing, because the finger never let go.
    EXPECT_LT(Distance(arena.Velocity(), {0, kSpeed}), 0.01f);
}

// Only a release sends the knob home: a stick hidden under the finger shows its old offset when it comes
// back.
TEST_F(StopModule, AStickHiddenUnderTheFingerKeepsItsKnobWhereItWas) {
    arena["Canvas/Stick"].SetActive(false);
    arena.Frames();
    arena["Canvas/Stick"].SetActive(true);
    arena.Frames();
    // The finger was not lifted, so the offset from the drag in SetUp is still there.
    EXPECT_NEAR(arena.Get<Widget>("Canvas/Stick/Rest/Knob").At().x, -70, 0.1f);
}

// The arrow follows every drag of the stick, held or not; only a held avatar is fired.
TEST(Flight, EveryDragOfTheStickTurnsAndShowsTheArrow) {
    Arena arena;
    arena.Launch();
    arena.Frames(2);
    Object& arrow = *arena.Avatar().Aim;
    AimingButton::DragEvent.Raise(Vec2{-1, 0});
    EXPECT_TRUE(arrow.IsOwnActive());
    // A drag to the left gives a turn of 90 degrees. The difference of angles is compared, so that
    // a full turn more or less does not matter.
    EXPECT_NEAR(DeltaAngle(arrow.Euler().z, 90), 0, 0.01f);
    const Vec2 flying = arena.Velocity();
    // Letting go fires a held avatar. This one is flying, so its velocity has to stay as it was.
    AimingButton::EndDragEvent.Raise(Vec2{-1, 0});
    arena.Frames();
    EXPECT_LT(Distance(arena.Velocity(), flying), 0.01f);
}

TEST(Flight, CrazyBouncingClosesASlowMotionThatIsUnderWay) {
    // Other stands at y -2.4, between the start and the box. It is off at first, or the avatar
    // would hit it on the way up; switched on during the slow motion, it gives the crazy avatar a
    // second wall to bounce off.
    Arena arena(Block("Box", "indestructible", kAhead) +
                Block("Other", "indestructible", {1.5f, -2.4f, 0}, "active: false"));
    arena.Avatar().MaxBounsingCount = 1;
    arena.Launch();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().bBouncing; }));
    EXPECT_EQ(Time::Scale(), 0.4f);
    arena["Other"].SetActive(true);
    InterfaceCanvas::CrazyBonuseEvent.Raise();
    arena.Wait(0.3f);
    // The flag and the time scale have to be reset together: a scale left at 0.4 would slow the
    // whole game after the slow motion is over.
    EXPECT_FALSE(arena.Avatar().bBouncing);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace test
