/*
 * Brings lasers of many kinds to a chosen phase in a real level, then checks whether the beam
 * kills, what it burns and how it is drawn. A Case pairs a form with a step that prepares it and a
 * verdict, and Lethality throws the avatar through kCrossing to test that verdict. The later tests
 * read colliders, lines and events directly, rescale the form or raise a loss. Tests that throw
 * the avatar launch it first, because Launch also waits until the launch shield is gone.
 */
#include "edges/laser_mather.h"
#include "edges/laser_ray.h"
#include "edges/static_laser_mother.h"
#include "range.h"

namespace test {
namespace {

// Each case puts a beam across this point.
constexpr Vec2 kCrossing{0, 2.4f};

struct Case {
    const char* name;
    const char* form;
    std::function<void(Range&)> prepare;
    bool kills;
};

// The returned function runs long after this call has ended, so it captures by copy; a reference
// to seconds would dangle.
std::function<void(Range&)> Waiting(float seconds) {
    return [=](Range& range) { range.Wait(seconds); };
}

// A strike must leave the avatar alive, since touching the laser is only the preparation.
// ASSERT_FALSE leaves just this lambda, so the caller goes on and has to check for a death itself.
// The pointer to the part is copied, not its text, which is fine for literals.
std::function<void(Range&)> Striking(const char* part, float thenWait, int times = 1) {
    return [=](Range& range) {
        for (int i = 0; i < times; ++i) ASSERT_FALSE(range.Strike(part));
        range.Wait(thenWait);
    };
}

std::function<void(Range&)> Waking(float thenWait) {
    return [=](Range& range) {
        range.Strike("L/Sphere");
        // The avatar waits to the right of the crossing and at its height, instead of in the
        // corner where Throw left it.
        range.Park({2.4f, kCrossing.y});
        range.Wait(thenWait);
    };
}

// For lasers that keep their own time.
std::function<void(Range&)> UntilShown(const char* part, bool shown) {
    // Waiting for the opposite state first catches the very moment of change. With shown = true it
    // waits for dark and then for lit, so the throw that follows has a whole phase ahead of it and
    // not the unknown rest of one.
    return [=](Range& range) {
        for (const bool wanted : {!shown, shown})
            ASSERT_TRUE(range.WaitUntil([&] { return range.Part(part).IsActive() == wanted; }));
    };
}

constexpr const char* kStatic = "L: {base: lasers/static, position: [-4, 6]}";
constexpr const char* kMother =
    "L: {base: lasers/mother, position: [-4, 6]}, Stop: {base: modules/indestructible, position: [4, 6]}";
constexpr const char* kPulse = "L: {base: lasers/pulse_beam, position: [0, 6]}";
constexpr const char* kSwitched = "L: {base: lasers/switched_beam, position: [0, 6], vars: {button: [4, 0]}}";
constexpr const char* kArc = "L: {base: lasers/arc, position: [0, 6]}";
constexpr const char* kTimed = "L: {base: lasers/timed_beam, position: [-1.3, 6]}";
constexpr const char* kLink = "L: {base: lasers/link, position: [0, 6], vars: {from: [-1, 0], to: [1, 0]}}";
constexpr const char* kCell = "L: {base: lasers/cell, position: [0, 7]}";
constexpr const char* kField = "L: {base: modules/laser_field, position: [0.7, 6]}";
constexpr const char* kFence =
    "L: {base: lasers/yellow_fence, vars: {west: [-2, 6], south: [2, 6], east: [2, 10], north: [-2, 10]}}";

// Each wait lands inside one phase. A static laser that was struck is harmless after 0.8 seconds,
// kills after 2 and is harmless again after 4, so a change to its timing may need new waits here.
// The first column becomes part of the test's name, where googletest takes only letters, digits
// and underscores and no duplicates.
const Case kCases[] = {
    {"StaticIdle", kStatic, Waiting(0), false},
    {"StaticWarning", kStatic, Striking("L/Box", 0.8f), false},
    {"StaticFiring", kStatic, Striking("L/Box", 2), true},
    {"StaticSpent", kStatic, Striking("L/Box", 4), false},
    {"MotherWarning", kMother, Waking(0.8f), false},
    {"MotherFiring", kMother, Waking(2), true},
    {"MotherSpent", kMother, Waking(4), false},
    {"Beam", "L: {base: lasers/beam, position: [0, 6]}", Waiting(0), true},
    {"PastTheEndOfABeam", "L: {base: lasers/beam, position: [2.2, 6]}", Waiting(0), false},
    {"PulseIdle", kPulse, Waiting(0), false},
    {"PulseLive", kPulse, Striking("L/First/Beam", 1), true},
    {"PulseOver", kPulse, Striking("L/First/Beam", 2.2f), false},
    {"SwitchedOn", kSwitched, Waiting(0), true},
    {"SwitchedOff", kSwitched, Striking("L/Button", 0.1f), false},
    {"SwitchedOnAgain", kSwitched, Striking("L/Button", 0.1f, 2), true},
    {"Arc", kArc, Waiting(0), true},
    {"ArcBroken", kArc, Striking("L/Second", 4.5f), false},
    {"ArcBack", kArc, Striking("L/Second", 6), true},
    {"TimedLit", kTimed, UntilShown("L/Holder/Zone/Beam", true), true},
    {"TimedDark", kTimed, UntilShown("L/Holder/Zone/Beam", false), false},
    {"LinkNear", kLink, UntilShown("L/Beam", true), true},
    {"LinkFar", kLink, UntilShown("L/Beam", false), false},
    {"CellIdle", kCell, Waiting(0), false},
    {"CellSprung", kCell, Striking("L/Centre", 1), true},
    {"CellOver", kCell, Striking("L/Centre", 3.5f), false},
    {"FieldLive", kField, Striking("L", 1), true},
    {"FieldOver", kField, Striking("L", 3), false},
    {"YellowUntouched", kFence, Waiting(0), false},
    {"YellowTouched", kFence, Striking("L/SouthWest", 0.6f), true},
};

class Lethality : public testing::TestWithParam<Case> {};

TEST_P(Lethality, HoldsAtAnySpeed) {
    // At 60 frames a second the fast throw moves 50 / 60 = 0.83 units a frame and can step right
    // over a thin beam, while the slow one moves under 0.1. Each speed gets a fresh level, as a
    // death or a spent laser would spoil the second throw.
    for (const float speed : {kCruise, kCrazy}) {
        Range range(GetParam().form);
        range.Launch();
        GetParam().prepare(range);
        // Throw also returns true for an avatar that was dead before it, so a death during the
        // preparation would pass as a kill by the beam.
        ASSERT_FALSE(range.IsDead());
        EXPECT_EQ(range.Throw(kCrossing - Vec2(0, 1), {0, 1}, speed), GetParam().kills) << "at " << speed;
    }
}

INSTANTIATE_TEST_SUITE_P(Lasers, Lethality, testing::ValuesIn(kCases),
                         [](const auto& about) { return about.param.name; });

TEST(MotherLaser, BurnsRegularModulesUpToTheFirstToughOne) {
    Range range(
        "L: {base: lasers/mother, position: [-4, 6], vars: {auto: true}},"
        "A: {base: modules/regular, position: [-2, 6]}, B: {base: modules/regular, position: [-1, 6]},"
        "C: {base: modules/strengthened, position: [1, 6]}, D: {base: modules/regular, position: [2, 6]}");
    // The tallies stand before the launch because this laser needs no touch and may fire at any
    // time after it.
    const Tally burnt(LaserMather::HitRegularEvent), shots(LaserMather::LaserHitEvent);
    range.Launch();
    range.Park({2.4f, kCrossing.y});
    range.Wait(6);
    EXPECT_EQ(shots.count, 1);
    // A and B burn, C stops the beam, and D is spared although it is a regular module, because it
    // lies behind C.
    EXPECT_EQ(burnt.count, 2);
    EXPECT_FALSE(range.Part("B").IsActive());
    EXPECT_TRUE(range.Part("C").IsActive() && range.Part("D").IsActive());
}

TEST(StaticLaser, ABeamLitOnTheAvatarKillsIt) {
    Range range(kStatic);
    range.Launch();
    auto& laser = *range.Part("L/Box").Get<StaticLaserMother>();
    laser.Activate();
    ASSERT_TRUE(range.WaitUntil([&] { return laser.LaserCapsuleCollider->IsEnabled(); }));
    // This throw starts on the crossing itself, not one unit below it as in Lethality, so the
    // avatar never enters the beam from outside.
    EXPECT_TRUE(range.Throw(kCrossing, {1, 0}));
}

TEST(StaticLaser, ABlockCutsItAndRefusesTouchesButNotAnimations) {
    Range range(format("{}, Relay: {{OffLasersEvent: {{}}}}", kStatic));
    auto& laser = *range.Part("L/Box").Get<StaticLaserMother>();
    // Two seconds are enough for a laser that was just activated to reach its beam, as in the
    // StaticFiring case.
    const auto firing = [&] {
        range.Wait(2);
        return laser.LaserCapsuleCollider->IsEnabled();
    };
    laser.Activate();
    EXPECT_TRUE(firing());
    laser.CantActivate();
    // The block has to outlast the call that set it: this activation comes after it and must have
    // no effect.
    laser.Activate();
    EXPECT_FALSE(firing());
    // Setting the field goes round the refusal that Activate meets, so the same blocked laser
    // fires again.
    laser.ActiveNow = true;
    EXPECT_TRUE(firing());
    // No frame passes between this call and the check, so the collider and the line must both go
    // off within the call.
    range.Call("Shaker/Form/Relay/OffLasersEvent.OffLasers");
    EXPECT_FALSE(laser.LaserCapsuleCollider->IsEnabled() || laser.LaserLineRenderer->IsEnabled());
}

// The charge particles start from the ray as it stood, nothing marks the aim before the beam, the flare keeps
// the power-up's last brightness, and the beam is drawn as wide as it is.
TEST(StaticLaser, PowersUpUnmarkedAndFiresAtItsFullWidth) {
    Range range(kStatic);
    range.Launch();
    auto& laser = *range.Part("L/Box").Get<StaticLaserMother>();
    laser.Activate();
    EXPECT_EQ(laser.LaserParticleSystem->rate, 50);

    float flare = 0;
    // The brightness is read before each frame runs. When the loop ends, flare therefore holds the
    // last value from before the beam's line came on, which the checks below compare with the
    // value after it.
    for (int frame = 0; frame < 200 && !laser.LaserLineRenderer->IsEnabled(); ++frame) {
        for (const Line* line : laser.Self().GetAllInChildren<Line>(true)) EXPECT_FALSE(line->IsEnabled());
        flare = laser.LaserLensFlare->brightness;
        range.Frames();
    }
    // Close to 1 but short of it: the power-up was nearly done when the beam took over, and the
    // flare must stay there instead of jumping to full.
    EXPECT_GT(flare, 0.9f);
    EXPECT_LT(flare, 1);
    EXPECT_EQ(laser.LaserLensFlare->brightness, flare);
    EXPECT_EQ(laser.RendererLaserColorMesh->color.a, 1);

    ASSERT_TRUE(range.WaitUntil([&] { return laser.LaserCapsuleCollider->IsEnabled(); }));
    EXPECT_EQ(laser.LaserLensFlare->brightness, flare);
    EXPECT_GE(laser.LaserLineRenderer->width, 0.39f);
}

TEST(StaticLaser, ATripodFiresThreeFromOneTouch) {
    Range range("L: {base: lasers/tripod, position: [0, 6]}");
    const Tally shots(StaticLaserMother::LaserHitEventEvent);
    range.Launch();
    range.Strike("L/Button");
    range.Wait(2);
    EXPECT_EQ(shots.count, 3);
}

// How much light the drawn beam gives in its first and last fifths, from the muzzle out.
std::pair<float, float> BeamEnds(const LaserGun& gun) {
    const Camera& camera = *Camera::Main();
    // The ray's transform sits at the middle of the beam, so the far end is the muzzle mirrored in
    // it: a muzzle at x = -4 and a middle at 0 give a far end at 4.
    const Vec3 muzzle = gun.Self().Position(), far = 2.0f * gun.RayTransform->Position() - muzzle;
    const Vec2 along = Normalized(camera.WorldToScreen(far) - camera.WorldToScreen(muzzle));
    DrawList list;
    list.Reset();
    gun.LaserLineRenderer->Draw(list, &camera);
    // Projecting on the beam's direction orders the vertices from the muzzle out, whichever way
    // the beam points on the screen.
    const auto reach = [&](const FlatVertex& vertex) { return Dot(vertex.position, along); };
    const auto [nearest, farthest] = std::ranges::minmax(list.Vertices(), {}, reach);
    float light[2] = {0, 0};
    for (const FlatVertex& vertex : list.Vertices()) {
        // 0 at the vertex nearest the muzzle and 1 at the farthest. A share of 0.1 adds to
        // light[0] and one of 0.9 to light[1], while the middle three fifths are left out. Alpha
        // is not summed, so an end counts as dark only if its colour itself is black.
        const float share = (reach(vertex) - reach(nearest)) / (reach(farthest) - reach(nearest));
        if (share < 0.2f || share > 0.8f)
            light[share > 0.5f] += vertex.color.r + vertex.color.g + vertex.color.b;
    }
    return {light[0], light[1]};
}

// A mother laser's beam is brightest where it burns, a static one's at its muzzle; each fades to nothing at
// the other end.
TEST(Beams, FadeAlongTheirLength) {
    const struct {
        const char* form;
        const char* gun;
        bool opaqueAtMuzzle;
    } guns[] = {{kStatic, "L/Box", true}, {kMother, "L/Sphere", false}};
    for (const auto& each : guns) {
        SCOPED_TRACE(each.gun);
        Range range(each.form);
        range.Launch();
        auto& gun = *range.Part(each.gun).Get<LaserGun>();
        range.Strike(each.gun);
        range.Park();
        ASSERT_TRUE(range.WaitUntil([&] { return gun.LaserCapsuleCollider->IsEnabled(); }));
        const auto [muzzle, far] = BeamEnds(gun);
        EXPECT_GT(each.opaqueAtMuzzle ? muzzle : far, 0);
        EXPECT_EQ(each.opaqueAtMuzzle ? far : muzzle, 0);
    }
}

TEST(Beams, TheyRecoverFromAFormScaledToNothing) {
    Range range(
        format("{}, G: {{base: lasers/static, position: [-4, 2]}},"
               "Stop: {{base: modules/indestructible, position: [-1, 2]}}",
               kFence));
    auto& gun = *range.Part("G/Box").Get<StaticLaserMother>();
    gun.Activate();
    // The order matters: a scale of zero cannot be divided out again, so anything the beams work
    // out from it must be replaced, not built upon, once the scale is 0.5.
    for (const float scale : {0.0f, 0.5f}) {
        range["Shaker/Form"].SetLocalScale(Vec3(scale));
        range.Frames(3);
    }
    EXPECT_NEAR(range.Part("L/SouthWest").WorldScale().z, 2, 0.001f);
    EXPECT_NEAR(gun.RayTransform->WorldScale().x, 1.35f, 0.01f);
}

TEST(Beams, ACapsuleFitsItsBeamAtAnyScaleOfTheForm) {
    Range range("L: lasers/beam");
    range["Shaker/Form"].SetLocalScale(Vec3(0.5f));
    range.Frames(2);
    EXPECT_NEAR(range.Part("L/First/Beam").Get<Collider>()->WorldBounds().Size().x, 1.3f, 0.02f);
}

TEST(Beams, AnArcsLinesRunStraightFromButtonToButton) {
    Range range(kArc);
    range.Frames(2);
    for (const char* line : {"Bolt", "Fork"}) {
        SCOPED_TRACE(line);
        const std::vector<Vec3>& points = range.Part(format("L/First/Arc/{}", line)).Get<Line>()->points;
        ASSERT_EQ(points.size(), 2U);
        EXPECT_NEAR(Distance(points[0], range.Part("L/First").Position()), 0, 1e-4f);
        EXPECT_NEAR(Distance(points[1], range.Part("L/Second").Position()), 0, 1e-4f);
    }
}

TEST(Beams, ALossRestoresSwitchesAndArcs) {
    Range range(format("{}, A: {{base: lasers/arc, position: [0, -5]}}", kSwitched));
    range.Launch();
    range.Strike("L/Button");
    range.Strike("A/First");
    // Adds two truths, so 0 means both are off and 2 that both are back. The two calls together
    // take 2 seconds, less than the 4.5 for which the ArcBroken case finds an arc still down, so
    // its return is due to the loss and not to its own clock.
    const auto live = [&] {
        range.Wait(1);
        return range.Part("L/First/Beam").Get<Collider>()->IsEnabled() +
               range.Part("A/First/Arc/Kill").IsActive();
    };
    EXPECT_EQ(live(), 0);
    GameManager::LoseEvent.Raise();
    EXPECT_EQ(live(), 2);
}

TEST(YellowBeams, APointGoesWithItsBeamsOnceAllAreTouched) {
    Range range(kFence);
    range.Launch();
    range.Strike("L/SouthWest");
    EXPECT_TRUE(range.Part("L/South").IsActive());
    // The avatar comes from the right, because South, now live after the first touch, lies to the
    // left of this point.
    range.Strike("L/SouthEast", {-1, 0});
    for (const char* gone : {"L/South", "L/SouthWest", "L/SouthEast"})
        EXPECT_FALSE(range.Part(gone).IsActive());
    EXPECT_TRUE(range.Part("L/East").IsActive());

    // Showing the beam brings its point back within the same call, and the point takes a touch as
    // if it were the first.
    range.Part("L/South").SetActive(true);
    EXPECT_TRUE(range.Part("L/SouthWest").IsActive());
    EXPECT_FALSE(range.Strike("L/SouthWest"));
}

TEST(TimedLaser, ItIsNotLitOnTopOfTheAvatar) {
    Range range(kTimed);
    range.Launch();
    UntilShown("L/Holder/Zone/Beam", false)(range);
    // TimedLit shows that this beam kills at the crossing. With the avatar parked there, the 5
    // seconds must run out without the beam being lit.
    range.Park(kCrossing);
    EXPECT_FALSE(range.WaitUntil([&] { return range.Part("L/Holder/Zone/Beam").IsActive(); }, 5));
}

TEST(RotatingRay, ItSpinsFollowsAFingerKillsAndGoesAtTheLoss) {
    Range range("L: {base: modules/laser_ray, position: [0, 6]}");
    range.Launch();
    ASSERT_FALSE(range.Strike("L"));
    // The reference turns false once the ray is destroyed, which the last line of the test relies
    // on.
    const Ref<LaserRay> ray = Object::FindComponent<LaserRay>();
    ASSERT_TRUE(ray);
    const auto heading = [&] { return Heading(ray->Self().Right()); };

    float before = heading();
    range.Wait(1);
    EXPECT_NEAR(std::abs(DeltaAngle(before, heading())), 20, 1);

    const Vec3 pivot = Camera::Main()->WorldToScreen(ray->Self().Position());
    before = heading();
    // The finger goes from right of the pivot to above it, a quarter turn of 90 degrees, and the
    // ray must follow within the call, as no frame runs before the next reading.
    InputManager::InputContinuesEvent.Raise({.OldPosition = pivot + kRight, .CurrentPosition = pivot + kUp});
    EXPECT_NEAR(DeltaAngle(before, heading()), 91.1f, 0.1f);

    // The throw starts one unit to the side of a point one unit along the ray and flies straight
    // across it, whatever angle the ray has by now.
    const Vec2 across = ray->Self().Up();
    EXPECT_TRUE(range.Throw(Vec2(ray->Self().Position() + ray->Self().Right()) - across, across, kCrazy));
    EXPECT_TRUE(range.WaitUntil([&] { return !ray; }));
}

}  // namespace
}  // namespace test
