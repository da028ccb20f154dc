/*
 * Times opening a scene full of modules with and without an animator, then a frame of such a scene
 * under two different animators. The scenes differ only in the animator text that Modules writes
 * into each item, so comparing two captures of the same size shows what the animator adds.
 */
#include "allocations.h"
#include "sizes.h"
#include "support/stage.h"

namespace {

using namespace engine;

constexpr int kWarmUpFrames = 60;
constexpr const char* kNoAnimator = "";
constexpr const char* kIdle = "Animator: {machine: common/show_hide, vars: {fade: Tint.opacity}}";
constexpr const char* kMoving = "Animator: common/pulse";

std::string Modules(benchmark::State& state, const char* animator) {
    return format("children: {{Form: {{children: {}}}}}",
                  Shells(state, 2, format("item: {{Tint: , {}}}", animator)));
}

void LoadModules(benchmark::State& state, const char* animator) {
    test::Stage stage;
    const std::string scene = Modules(state, animator);
    for (auto _ : state) stage.Open(scene);
}
BENCHMARK_CAPTURE(LoadModules, bare, kNoAnimator)->Unit(benchmark::kMillisecond)->Apply(FormSizes);
BENCHMARK_CAPTURE(LoadModules, animated, kIdle)->Unit(benchmark::kMillisecond)->Apply(FormSizes);

void FrameOfAnimators(benchmark::State& state, const char* animator) {
    test::Stage stage(Modules(state, animator));
    // Run before the counter exists, so that neither the time nor the allocations of the first
    // frames are counted.
    stage.Frames(kWarmUpFrames);
    const AllocationCounter counter(state);
    for (auto _ : state) stage.Frames();
}
BENCHMARK_CAPTURE(FrameOfAnimators, idle, kIdle)->Unit(benchmark::kMicrosecond)->Apply(FormSizes);
BENCHMARK_CAPTURE(FrameOfAnimators, moving, kMoving)->Unit(benchmark::kMicrosecond)->Apply(FormSizes);

}  // namespace
