#include "allocations.h"
#include "support/stage.h"

namespace {

using namespace engine;

constexpr int kWarmUpFrames = 60;
constexpr const char* kNoAnimator = "";
constexpr const char* kIdle = "Animator: {machine: common/show_hide, vars: {fade: Tint.opacity}}";
constexpr const char* kMoving = "Animator: common/pulse";

// A layout holds at most 5,000, so a larger form is made of several shells of one size.
std::string Modules(benchmark::State& state, const char* animator) {
    constexpr int kMostInAShell = 5000;
    const auto count = int(state.range(0));
    state.SetComplexityN(count);
    const int shells = (count + kMostInAShell - 1) / kMostInAShell;
    std::string parts;
    for (int shell = 0; shell < shells; ++shell)
        parts += format("Shell {}: {{layout: {{shell: {{count: {}, radius: {}}}, item: {{Tint: , {}}}}}}}, ",
                        shell, count / shells, 2 + shell, animator);
    return format("children: {{Form: {{children: {{{}}}}}}}", parts);
}

void LoadModules(benchmark::State& state, const char* animator) {
    test::Stage stage;
    const std::string scene = Modules(state, animator);
    for (auto _ : state) stage.Open(scene);
}
BENCHMARK_CAPTURE(LoadModules, bare, kNoAnimator)
    ->Unit(benchmark::kMillisecond)
    ->RangeMultiplier(10)
    ->Range(100, 10000);
BENCHMARK_CAPTURE(LoadModules, animated, kIdle)
    ->Unit(benchmark::kMillisecond)
    ->RangeMultiplier(10)
    ->Range(100, 10000);

void FrameOfAnimators(benchmark::State& state, const char* animator) {
    test::Stage stage(Modules(state, animator));
    stage.Frames(kWarmUpFrames);
    const AllocationCounter counter(state);
    for (auto _ : state) stage.Frames();
}
BENCHMARK_CAPTURE(FrameOfAnimators, idle, kIdle)
    ->Unit(benchmark::kMicrosecond)
    ->RangeMultiplier(10)
    ->Range(100, 10000);
BENCHMARK_CAPTURE(FrameOfAnimators, moving, kMoving)
    ->Unit(benchmark::kMicrosecond)
    ->RangeMultiplier(10)
    ->Range(100, 10000);

}  // namespace
