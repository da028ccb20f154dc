#include "support/stage.h"

namespace test {
namespace {

TEST(Maths, EulerAnglesApplyZThenXThenYAndReadBack) {
    EXPECT_LT(Distance(AboutZ(90) * kRight, kUp), 1e-6f);
    EXPECT_LT(Distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-6f);
    EXPECT_LT(Distance(ToEuler(FromEuler({-20, 130, -5})), Vec3(340, 130, 355)), 1e-3f);

    Quat turned = kNoRotation;
    for (int eighth = 1; eighth <= 64; ++eighth) {
        turned = Normalized(turned * AboutZ(45));
        EXPECT_EQ(ToEuler(turned).z, eighth % 8 * 45);
    }
}

TEST(Maths, DegenerateInputsStayFinite) {
    const Quat zero(0, 0, 0, 0);
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(ToEuler(zero), kZero);
    EXPECT_TRUE(Near(Lerp(zero, zero, 0.5f), kNoRotation));
    EXPECT_TRUE(Near(Lerp(AboutZ(350), AboutZ(30), 0.5f), AboutZ(10)));
    EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-6f);
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-6f);

    const Stage stage("children: {Flat: {scale: [0, -1, 1], children: {A: }}}");
    stage["Flat/A"].SetLocalRotation(zero);
    stage["Flat/A"].SetPosition({3, 4, 5});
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
