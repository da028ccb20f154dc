/*
 * A ball is thrown at boxes, walls and turning forms, and the outcome is compared with plain
 * geometry: reflection about the reported normal, distance from the surface and kept speed. Rig
 * holds the scene and steps the physics, while Feeler logs hits until Take empties the log. The
 * expected positions build on a step of 0.033 s, a ball radius of 0.08 and blocks 0.25 wide. The
 * Body tests then cover forces, drawing between steps and joints.
 */
#include "engine/physics/rig.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Vec3 AnyHeading() { return Flat(Direction(Random::Range(0.0f, 360.0f))); }
float Spread(float reach) { return Random::Range(-reach, reach); }

// Runs each test for every pairing of capsule height and speed. The member rig has to be declared
// before target, which refers to an object inside it.
class Shots : public testing::TestWithParam<std::tuple<float, float>> {
protected:
    Shots() { rig.Get<CapsuleCollider>("Ball/Capsule").SetHeight(length); }

    // Flies until the first contact, then checks the bounce against the normal that was reported.
    void ExpectTrueBounce(Vec3 from, Vec3 heading) {
        rig.Throw(from, heading * speed);
        bool hit = false;
        // At the slowest speed twelve steps cover 5.8 * 0.033 * 12 = 2.3 units, more than the
        // furthest start of 2.
        for (int step = 0; step < 12 && !hit; ++step) {
            rig.Steps();
            hit = !Feeler::Take().empty();
        }
        // A fatal assertion leaves only this helper, so the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(hit);
        ASSERT_NEAR(Normal().z, 0, 1e-4);
        ASSERT_THAT(rig.Ball().Velocity(), IsNear(Reflect(heading * speed, Normal()), speed * 1e-4f));
        // Compared exactly, because even a tilted surface must not nudge the ball out of its
        // plane.
        ASSERT_EQ(rig.Place().z, 0);
    }
    Vec3 Normal() const { return rig.Get<Feeler>("Ball").normal; }

    const float length = std::get<0>(GetParam());
    const float speed = std::get<1>(GetParam());
    Rig rig{"children: {Ball: ball, Target: block}"};
    Object& target = rig["Target"];
};

INSTANTIATE_TEST_SUITE_P(Flight, Shots,
                         testing::Combine(testing::Values(20.0f, 200.0f),
                                          testing::Values(5.8f, 40.0f, 50.0f)));

TEST_P(Shots, BounceOffABoxAtAnyDepthAndTilt) {
    for (int shot = 0; shot < 400; ++shot) {
        // The capsule lies along z, so a target shifted by up to 0.48 of its height is still in
        // its way.
        target.SetPosition({0, 0, Spread(length * 0.48f)});
        target.SetEuler(shot % 4 == 0 ? kZero : Vec3(Spread(180), Spread(180), Spread(180)));
        const Vec3 heading = AnyHeading();
        const Vec3 aside = Cross(heading, kForward) * Spread(0.2f);
        ASSERT_NO_FATAL_FAILURE(ExpectTrueBounce(aside - heading * Random::Range(0.4f, 2.0f), heading));

        // The normal is that of the box's outline: the ball stood one radius beyond its furthest corner.
        float furthest = 0;
        // A column of the matrix is one full edge of the box, scale included, so half its
        // projection is what that axis adds to the reach.
        for (int axis = 0; axis < 3; ++axis)
            furthest += std::abs(Dot(Vec3(target.WorldMatrix()[axis]), Normal())) / 2;
        ASSERT_NEAR(Dot(Flat(rig.Get<Feeler>("Ball").point), Normal()), furthest, 1e-3);
    }
}

TEST_P(Shots, BounceOffAWallOfNoThickness) {
    target.SetLocalScale({0.0001f, 10, 1});
    for (int shot = 0; shot < 400; ++shot) {
        target.SetEuler({0, 0, Spread(180)});
        // The start is on the side Right points to and more than one radius out. The ball must end
        // on that side too, at least a radius away.
        const Vec3 from = target.Right() * Random::Range(0.1f, 0.5f) + target.Up() * Spread(2);
        ASSERT_NO_FATAL_FAILURE(ExpectTrueBounce(from, AboutZ(Spread(75)) * -target.Right()));
        ASSERT_THAT(Normal(), IsNear(target.Right(), 1e-3f));
        ASSERT_GE(Dot(rig.Place(), target.Right()), Rig::kRadius);
    }
}

TEST(Flight, CornersAndSeamsBounceTrueAndLoseNoTime) {
    Rig rig(R"(
children:
  Ball: ball
  Floor: {position: [0, -0.205], layout: {item: block, line: {count: 41, from: [-5, 0], to: [5, 0]}}}
  Wall: {position: [4.58, 0], BoxCollider: [1, 20, 1]}
)");
    // The tops of the blocks lie at -0.08, so the ball touches when its centre is at y = 0, which
    // is 0.1 further along x. The starts sweep a little over one block width, so the touch falls
    // on, before and behind a seam.
    for (float x = -1; x < -0.74f; x += 0.005f) {
        for (const float slope : {0.02f, 1.0f}) {
            rig.Throw({x, slope * 0.1f, 0}, {10, -10 * slope, 0});
            rig.Steps();
            ASSERT_THAT(rig.Ball().Velocity(), IsNear(Vec3(10, 10 * slope, 0), 0.05f)) << x;
        }
    }

    // Wall and floor are met together at (4, 0), after 1 of the step's 1.32 units along each axis.
    // The remaining 0.32 is flown back out, to (3.68, 0.32).
    rig.Throw({3, 1, 0}, {40, -40, 0});
    rig.Steps();
    EXPECT_THAT(rig.Ball().Velocity(), IsAt(-40, 40));
    EXPECT_THAT(rig.Place(), IsAt(3.68f, 0.32f));
}

// A closed ring that tumbles, spins and is shaken about, with paddles inside that pinch against it.
std::vector<Vec3> FlyInsideATurningForm(float speed, float turnPerStep) {
    Rig rig(R"(
children:
  Ball: ball
  Form:
    layout: {item: block, ring: {count: 64, radius: 2}}
    children:
      Paddles: {layout: {item: block, ring: {count: 5, radius: 1.6}}}
)");
    Object& form = rig["Form"];
    // The heading is drawn after the rig is made, and two runs can match only if this draw comes
    // out the same in both.
    rig.Throw(kZero, AnyHeading() * speed);
    std::vector<Vec3> path;
    float flown = 0;
    for (int step = 0; step < 1500; ++step) {
        form.SetRotation(FromEuler({50 * std::sin(step * 0.07f), 0, 0}) * AboutZ(step * turnPerStep));
        form.SetPosition({1.5f * std::sin(step * 0.3f), 0, 0});
        rig["Form/Paddles"].SetLocalPosition({0.2f * std::sin(step * 0.2f), 0, 0});
        const Vec3 before = rig.Place();
        rig.Steps();
        flown += Distance(before, rig.Place());
        path.push_back(rig.Place());

        const Vec3 offset = rig.Place() - form.Position();
        // Tilting the ring about x shortens its outline in y by this cosine, so y is stretched
        // back before the distance is held against the radius of 2. The tilt stays within 50
        // degrees, which keeps the divisor well above zero.
        const float squash = std::cos(50 * std::sin(step * 0.07f) * kRadiansPerDegree);
        if (Length(Vec2(offset.x, offset.y / squash)) > 2) {
            ADD_FAILURE() << "outside the ring after step " << step;
            break;
        }
    }
    EXPECT_NEAR(Length(rig.Ball().Velocity()), speed, speed * 1e-3f);
    // A ball wedged between paddle and ring would keep its speed value but get nowhere, so the
    // distance really flown is checked too.
    EXPECT_GT(flown, 0.5f * speed * Rig::kStep * path.size());
    return path;
}

TEST(Flight, ATurningFormNeitherLosesNorTrapsABody) {
    for (const float speed : {5.8f, 40.0f, 50.0f}) {
        for (const float turnPerStep : {1.0f, 15.0f}) {
            SCOPED_TRACE(format("speed {}, turn {}", speed, turnPerStep));
            FlyInsideATurningForm(speed, turnPerStep);
        }
    }
}

TEST(Flight, TheSameSceneFliesTheSameWayWhereverItLiesInMemory) {
    const std::vector<Vec3> first = FlyInsideATurningForm(40, 15);
    // Strings of many sizes stay allocated during the second run, so that its objects land at
    // other addresses. The paths must then be equal to the last bit.
    std::vector<std::string> clutter;
    for (int i = 0; i < 2000; ++i) clutter.emplace_back(20 + i % 700, 'x');
    EXPECT_TRUE(FlyInsideATurningForm(40, 15) == first);
}

TEST(Flight, AMovingWallPushesButAJumpingOneDoesNot) {
    Rig rig("children: {Ball: ball, Wall: {position: [-0.5, 0], BoxCollider: [0.0001, 4, 1]}}");
    rig.Steps();
    // Each move carries the wall one unit, through the place where the ball is, and leaves the
    // ball one radius in front. Both pushes together make a single contact.
    for (const float x : {0.5f, 1.5f}) {
        rig["Wall"].SetPosition({x, 0, 0});
        rig.Steps();
        EXPECT_THAT(rig.Place(), IsAt(x + Rig::kRadius, 0));
    }
    EXPECT_THAT(Feeler::Take(), ElementsAre("Ball hit Wall"));

    // A move of 3.5 units counts as a jump, so the wall passes over the ball without taking it
    // along.
    rig["Wall"].SetPosition({5, 0, 0});
    rig.Steps();
    EXPECT_THAT(rig.Place(), IsAt(1.5f + Rig::kRadius, 0));
}

TEST(Flight, ABuriedBodyComesOutAndFliesOn) {
    Rig rig(R"(
children:
  Ball: ball
  Form: {layout: {legend: {o: block}, spacing: 0.27, rows: [ooooo, ooooo, ooooo, ooooo, ooooo]}}
)");
    for (int attempt = 0; attempt < 20; ++attempt) {
        rig["Form"].SetEuler({Spread(40), Spread(40), Spread(180)});
        rig.Throw({Spread(0.3f), Spread(0.3f), 0}, AnyHeading() * 5.8f);
        rig.Steps(20);
        EXPECT_GT(Length(rig.Place()), 2);
        EXPECT_NEAR(Length(rig.Ball().Velocity()), 5.8f, 1e-3);
    }
}

TEST(Flight, ABodyLeavesACrackOfItsOwnWidth) {
    // The gap is 0.1602 wide for a ball of 0.16. At an upward speed of 1, ten steps would lift it
    // by just 0.33, so plain bouncing from side to side would not bring it past y = 1.
    Rig rig(R"(
children:
  Ball: {base: ball, Body: {velocity: [5, 1]}}
  Left: {position: [-0.5801, 0], BoxCollider: }
  Right: {position: [0.5801, 0], BoxCollider: }
)");
    rig.Steps(10);
    EXPECT_GT(rig.Place().y, 1);
}

TEST(Body, ForcesActForOneStepAndGravityOnlyOnRequest) {
    Rig rig("children: {Ball: {base: ball, Body: {mass: 2}}}");
    Physics::SetGravity({0, -10, 0});
    rig.Ball().AddForce({100, 0, 100});
    rig.Ball().AddForce({100, 0, 0});
    // The forces add up to 200 along x, which on mass 2 gives 100 * 0.033 = 3.3. The second step
    // adds nothing, and the pull along z is dropped.
    rig.Steps(2);
    EXPECT_THAT(rig.Ball().Velocity(), IsAt(3.3f, 0));

    rig.Ball().useGravity = true;
    // The impulse adds 2 / 2 = 1 at once, and gravity adds -10 * 0.033 = -0.33.
    rig.Ball().AddImpulse({2, 0, 0});
    rig.Steps();
    EXPECT_THAT(rig.Ball().Velocity(), IsAt(4.3f, -0.33f));

    rig.Ball().SetKinematic(true);
    // Velocity and force given to a kinematic body must not come out when it turns dynamic again.
    rig.Ball().SetVelocity(kRight);
    rig.Ball().AddForce(kRight);
    rig.Ball().SetKinematic(false);
    rig.Ball().useGravity = false;
    rig.Steps();
    EXPECT_EQ(rig.Ball().Velocity(), kZero);

    EXPECT_THAT(rig.ErrorOf("children: {A: {Body: {mass: 0}}}"), HasSubstr("mass above 0"));
}

TEST(Body, IsDrawnGlidingButNotAcrossAJump) {
    Rig rig("children: {Ball: {base: ball, Body: {velocity: [6, 0]}}}");
    rig.Frames(4);
    for (int frame = 0; frame < 10; ++frame) {
        const Vec3 before = rig["Ball/Capsule"].DrawnPosition();
        rig.Frames();
        // A drawn frame is shorter than a physics step, yet each one must show the same 0.1 of
        // movement, for a child of the body as well.
        EXPECT_THAT(rig["Ball/Capsule"].DrawnPosition() - before, IsAt(0.1f, 0));
    }
    rig["Ball"].SetPosition({-3, 0, 0});
    rig.Frames();
    EXPECT_THAT(rig["Ball"].DrawnPosition(), IsAt(-3, 0));
}

TEST(Body, AJointCarriesItAndCanBeReconnected) {
    Rig rig(R"(
children:
  Ball: {base: ball, Body: {velocity: [10, 0]}}
  Wheel: {position: [0.33, 3], Body: {kinematic: true}}
  Rider: {position: [0, 1], Body: , FixedJoint: Ball}
)");
    rig.Steps();
    EXPECT_THAT(rig["Rider"].Position(), IsAt(0.33f, 1));

    rig.Get<FixedJoint>("Rider").Connect(&rig.Get<Body>("Wheel"));
    // The rider hangs at (0, -2) from the wheel when it is connected. A quarter turn takes that to
    // (2, 0), hence (2.33, 3).
    rig["Wheel"].SetRotation(AboutZ(90));
    rig.Steps();
    EXPECT_THAT(rig["Rider"].Position(), IsAt(2.33f, 3));

    // Losing its partner releases the rider, which goes back to being a dynamic body.
    rig["Wheel"].DestroyNow();
    rig.Steps();
    EXPECT_FALSE(rig.Get<Body>("Rider").IsKinematic());
}

}  // namespace
}  // namespace test
