#include "allocations.h"
#include "engine/graphics/compositor.h"
#include "sizes.h"
#include "support/stage.h"

namespace {

using namespace engine;

// Each particle lives this long, to the frame, so that a full emitter keeps its count.
constexpr float kLifetime = 1;
constexpr int kWarmUpFrames = 90;
constexpr int kParticlesPerSystem = 10;

// An emitter that keeps `count` particles alive, born over a sphere.
std::string Emitter(int count) {
    return format(
        "Particles: {{rate: {}, limit: {}, lifetime: {}, vary: {{lifetime: 0}}, prewarm: true, "
        "from: Sphere, radius: 2, speed: 0.5, drag: 0.5, spin: 90, sizeOverLife: [0.5, 1]}}",
        float(count) / kLifetime, count, kLifetime);
}

enum class Crowd { Systems, Particles };

// Either as many emitters as the size, each with a few particles, or one emitter with that many.
std::string Emitters(benchmark::State& state, Crowd crowd) {
    state.SetComplexityN(state.range(0));
    const std::string emitters = crowd == Crowd::Systems
                                     ? Shells(state, 3, format("item: {{{}}}", Emitter(kParticlesPerSystem)))
                                     : format("{{Emitter: {{{}}}}}", Emitter(int(state.range(0))));
    return format("children: {{Camera: {{position: [0, 0, -10], Camera: {{}}}}, Emitters: {{children: {}}}}}",
                  emitters);
}

// A frame of live particles and the drawing list made of them.
void FrameOfParticles(benchmark::State& state, Crowd crowd) {
    test::Stage stage(Emitters(state, crowd));
    const auto frame = [&] {
        stage.Frames();
        benchmark::DoNotOptimize(&Shared<Compositor>().Compose());
    };
    // The first frames make the pictures and the lists that later ones reuse.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    {
        const AllocationCounter counter(state);
        for (auto _ : state) frame();
    }
    int live = 0;
    for (const Particles* particles : Object::FindComponents<Particles>()) live += particles->Count();
    state.counters["particles"] = live;
}
BENCHMARK_CAPTURE(FrameOfParticles, systems, Crowd::Systems)->Unit(benchmark::kMicrosecond)->Apply(FormSizes);
BENCHMARK_CAPTURE(FrameOfParticles, particles, Crowd::Particles)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FormSizes);

}  // namespace
