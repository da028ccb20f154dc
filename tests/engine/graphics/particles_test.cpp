/*
 * The tests open a stage from a scene text, let time pass and compare the number of living
 * particles with what rate, time and lifetime give. Lifetimes are kept from varying where a stray
 * early death would blur the count. Two further tests look past the count, at the drawn vertices
 * and at the game's random stream.
 */
#include "engine/graphics/compositor.h"
#include "support/stage.h"

namespace test {
namespace {

TEST(Particles, StoppingLetsLiveOnesFinishAndReachesTheEmittersBelow) {
    Stage stage(R"(children:
  Tail:
    Particles: {rate: 100, lifetime: 1, vary: {lifetime: 0}}
    children: {Sparks: {Particles: {rate: 10}}})");
    Particles& tail = stage.Get<Particles>("Tail");
    stage.Wait(0.5f);
    EXPECT_NEAR(tail.Count(), 50, 1);

    // The youngest particle is born at 0.5 s and dies at 1.5 s, so the check at 0.9 s still finds
    // all 50 and the one at 1.6 s finds none.
    tail.Stop();
    stage.Wait(0.4f);
    EXPECT_NEAR(tail.Count(), 50, 1);
    stage.Wait(0.7f);
    EXPECT_EQ(tail.Count(), 0);
    EXPECT_EQ(stage.Get<Particles>("Tail/Sparks").Count(), 0);
}

TEST(Particles, EmissionFollowsItsSettings) {
    // Bursts at 0, 0.4 and 0.8 s make 21, while 41 a second for half a second gives 20.5, cut to
    // 20.
    const std::pair<const char*, int> aliveAfterASecond[] = {
        {"burst: 7", 7},
        {"burst: 7, autoPlay: false", 0},
        {"burst: 7, duration: 0.4, loop: true", 21},
        {"rate: 41, duration: 0.5", 20},
        {"rate: 1000, limit: 30", 30},
        {"rate: 10, prewarm: true", 100},
    };
    for (const auto& [settings, alive] : aliveAfterASecond) {
        Stage stage(
            format("children: {{A: {{Particles: {{lifetime: 10.05, vary.lifetime: 0, {}}}}}}}", settings));
        stage.Wait(1.02f);
        EXPECT_NEAR(stage.Get<Particles>("A").Count(), alive, alive / 50) << settings;
    }
}

TEST(Particles, ABurstComesAgainWithEachShowingAndWhereTheEmitterThenStands) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], Camera: {}}
  Hit: {Particles: {burst: 5, speed: 0}})");
    stage.Frames();
    // The old five vanish here, and the new burst waits for the next frame, so it starts from the
    // position set after this call.
    stage["Hit"].Reshow();
    stage["Hit"].SetPosition({0, 4, 0});
    stage.Frames();

    EXPECT_EQ(stage.Get<Particles>("Hit").Count(), 5);
    const auto vertices = Shared<Compositor>().Compose().Vertices();
    ASSERT_FALSE(vertices.empty());
    for (const FlatVertex& vertex : vertices) EXPECT_NEAR(vertex.position.y, 0.9f * Screen::Size().y, 20);
}

TEST(Particles, SteppingByHandReplacesTheClock) {
    Stage stage("children: {A: {Particles: {rate: 100, lifetime: 10}}}");
    Particles& particles = stage.Get<Particles>("A");
    // 0.205 s at 100 a second gives 20 whole particles, and the second of stage time that follows
    // must add none.
    particles.Advance(0.205f);
    stage.Wait(1);
    EXPECT_EQ(particles.Count(), 20);
}

TEST(Particles, LeaveTheGamesRandomNumbersAlone) {
    Stage stage("children: {A: {Particles: {rate: 100}}}");
    RandomStream untouched = Shared<RandomStream>();
    stage.Wait(0.5f);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

}  // namespace
}  // namespace test
