#include "allocations.h"
#include "support/stage.h"

namespace {

using namespace engine;

constexpr int kWarmUpFrames = 60;
constexpr const char* kNoAnimator = "";
constexpr const char* kIdle = "Animator: {machine: common/show_hide, vars: {fade: Tint.opacity}}";
constexpr const char* kMoving = "Animator: common/pulse";

std::string ThousandModules(const char* animator) {
    return format(
        "children: {{Form: {{layout: {{shell: {{count: 1000, radius: 2}}, item: {{Tint: , {}}}}}}}}}",
        animator);
}

void LoadThousandModules(benchmark::State& state, const char* animator) {
    test::Stage stage;
    for (auto _ : state) stage.Open(ThousandModules(animator));
}
BENCHMARK_CAPTURE(LoadThousandModules, bare, kNoAnimator)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadThousandModules, animated, kIdle)->Unit(benchmark::kMillisecond);

void FrameOfThousandAnimators(benchmark::State& state, const char* animator) {
    test::Stage stage(ThousandModules(animator));
    stage.Frames(kWarmUpFrames);
    const AllocationCounter counter(state);
    for (auto _ : state) stage.Frames();
}
BENCHMARK_CAPTURE(FrameOfThousandAnimators, idle, kIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOfThousandAnimators, moving, kMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
