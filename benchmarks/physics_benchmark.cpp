/*
 * Times a step in which a form turns among 20, 200 or 2,000 avatars, and a ray cast after a few
 * modules have moved. Field builds the scene, sets its bodies going and runs the warm-up in its
 * constructor, so both benchmarks start with the avatars already under way.
 */
#include "allocations.h"
#include "sizes.h"
#include "support/stage.h"

namespace {

using namespace engine;

// Steps before timing, for all the avatars together: enough for twenty to scatter, and a crowd takes long.
constexpr int kWarmUpAvatarSteps = 60000;

// A tumbling shell of 1,000 modules and a ring of avatars, walled in.
class Field : public test::Stage {
public:
    explicit Field(int avatars) {
        Open(format(R"(
children:
  Zone: {{layer: zone, SphereCollider: {{radius: 2.5, trigger: true}}}}
  Walls:
    layout:
      item: {{name: Wall, layer: edges, BoxCollider: [12, 0.0001, 1]}}
      at: [[3.5, 0], [0, 5], [-3.5, 0], [0, -5]]
  Form:
    layout:
      item: {{name: Module, layer: regular, scale: 0.25, BoxCollider: }}
      shell: {{count: 1000, radius: 2}}
  Avatars:
    layout:
      item: {{name: Avatar, layer: avatar, Body: , CapsuleCollider: {{radius: 0.08, height: 20}}}}
      ring: {{count: {}, radius: 2.5}}
)",
                    avatars));
        // Each wall is made 12 long in x, so it is turned to lie across the line from the middle
        // to its own place.
        for (Object* wall : (*this)["Walls"].Children())
            wall->SetRotation(AboutZ(Heading(wall->Position()) + 90));
        for (Body* body : Object::FindComponents<Body>()) {
            body->SetVelocity(Flat(Direction(Random::Range(0.0f, 360.0f)) * 5.8f));
        }
        // More avatars get fewer steps: 20 of them take 3,000 and 2,000 take 30.
        for (int i = 0; i < kWarmUpAvatarSteps / avatars; ++i) TurnAndStep();
    }

    void TurnAndStep() {
        (*this)["Form"].Rotate(FromEuler({1, 2, 3}));
        engine.Frame(Time::Step());
    }
};

void StepOfATurningForm(benchmark::State& state) {
    Field field(int(state.range(0)));
    state.SetComplexityN(state.range(0));
    const AllocationCounter counter(state);
    for (auto _ : state) field.TurnAndStep();
}
BENCHMARK(StepOfATurningForm)->Unit(benchmark::kMillisecond)->Apply(BodyCounts);

void RayAfterAFewMoves(benchmark::State& state) {
    Field field(20);
    const Object& form = field["Form"];
    float heading = 0;
    const AllocationCounter counter(state);
    for (auto _ : state) {
        // Modules 0, 100, 200, 300 and 400 turn before each ray, and their turning is timed with
        // it.
        for (int i = 0; i < 5; ++i) form.Child(i * 100)->Rotate(AboutZ(1));
        // The ray starts 3 units out, beyond the form's radius of 2, and points through the
        // middle. As 7 and 360 share no factor, a heading comes round again only after 360 rays.
        const Vec3 direction = Flat(Direction(heading += 7));
        benchmark::DoNotOptimize(Physics::Raycast({direction * -3.0f, direction}, 50));
    }
}
BENCHMARK(RayAfterAFewMoves)->Unit(benchmark::kMicrosecond)->Iterations(100000);

}  // namespace
