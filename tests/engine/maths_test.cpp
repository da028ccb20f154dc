/*
 * Rotations, angles and random integers are checked against values that can be worked out by hand.
 * Most cases sit where float arithmetic is delicate: tiny angles, full turns, opposite directions,
 * rotations and scales of zero.
 */
#include "support/stage.h"

namespace test {
namespace {

TEST(Maths, EulerAnglesApplyZThenXThenYAndReadBack) {
    EXPECT_LT(Distance(AboutZ(90) * kRight, kUp), 1e-6f);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_LT(Distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-6f);
    EXPECT_LT(Distance(ToEuler(FromEuler({-20, 130, -5})), Vec3(340, 130, 355)), 1e-3f);

    Quat turned = kNoRotation;
    // Eight full turns are compared exactly, so rounding must not build up, and a whole turn has
    // to read 0 rather than 360.
    for (int eighth = 1; eighth <= 64; ++eighth) {
        turned = Normalized(turned * AboutZ(45));
        EXPECT_EQ(ToEuler(turned).z, eighth % 8 * 45);
    }
}

TEST(Maths, TheAngleBetweenRotationsIsPreciseForTheSmallestTurns) {
    // An arc cosine would fail the small cases: for 0.01 degrees the cosine of the half angle is
    // about 1 - 4e-9, which a float rounds to 1.
    const struct {
        Quat from, to;
        float degrees;
    } cases[] = {
        {kNoRotation, kNoRotation, 0},
        {kNoRotation, AboutZ(0.01f), 0.01f},
        {AboutZ(30), AboutZ(30.13f), 0.13f},
        {FromEuler({10, 20, 30}), FromEuler({10, 20, 30}) * AngleAxis(0.05f, {1, 2, 3}), 0.05f},
        {kNoRotation, AngleAxis(0.15f, kRight), 0.15f},
        {AboutZ(350), AboutZ(10), 20},
        {kNoRotation, FromEuler({90, 0, 0}), 90},
        {kNoRotation, AboutZ(179.9f), 179.9f},
        {kNoRotation, AboutZ(200), 160},
        // The same turn, written the other way round.
        {AboutZ(40), -AboutZ(40), 0},
        {Quat(0, 0, 0, 0), AboutZ(0.12f), 0.12f},
    };
    for (const auto& [from, to, degrees] : cases) {
        EXPECT_NEAR(Angle(from, to), degrees, 1e-3f * degrees + 1e-4f) << degrees;
        EXPECT_NEAR(Angle(to, from), degrees, 1e-3f * degrees + 1e-4f) << degrees;
    }
}

TEST(Maths, DegenerateInputsStayFinite) {
    const Quat zero(0, 0, 0, 0);
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(ToEuler(zero), kZero);
    EXPECT_TRUE(Near(Lerp(zero, zero, 0.5f), kNoRotation));
    // The short way from 350 to 30 is 40 degrees, so halfway is 10 and not 190.
    EXPECT_TRUE(Near(Lerp(AboutZ(350), AboutZ(30), 0.5f), AboutZ(10)));
    // Opposite vectors have a zero cross product, so it offers no axis to turn about.
    EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-6f);
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-6f);

    const Stage stage("children: {Flat: {scale: [0, -1, 1], children: {A: }}}");
    stage["Flat/A"].SetLocalRotation(zero);
    stage["Flat/A"].SetPosition({3, 4, 5});
    // The parent squashes x to nothing, so no local position can reach x = 3; y and z must still
    // arrive exactly.
    EXPECT_EQ(stage["Flat/A"].Position(), Vec3(0, 4, 5));
}

TEST(Maths, RandomIntegersExcludeTheTop) {
    RandomStream random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[random.Range(-1, 2)];
    EXPECT_THAT(seen, testing::ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace test
