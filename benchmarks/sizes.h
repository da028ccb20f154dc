#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/function_ref.h"
#include "engine/base/strings.h"

// Sizes that grow tenfold, so that a cost which grows faster than what it serves shows: for `Apply`.
inline void FormSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(100, 10000);
}
inline void BodyCounts(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(20)->Arg(200)->Arg(2000); }

// The benchmark's size, split evenly into as few groups of at most `mostInOne` as it takes: children whose
// entries `group` writes from a group's index and size.
inline std::string Groups(benchmark::State& state, int mostInOne,
                          engine::FunctionRef<std::string(int index, int count)> group) {
    const auto count = int(state.range(0));
    state.SetComplexityN(count);
    const int groups = (count + mostInOne - 1) / mostInOne;
    std::string children;
    for (int index = 0; index < groups; ++index) children += group(index, count / groups) + ", ";
    return "{" + children + "}";
}

// Children for a form of the benchmark's size, each module made by `layout`, the rest of a layout rule. A
// layout holds at most 5,000 places, so a larger form is several shells, one a little outside the other.
inline std::string Shells(benchmark::State& state, float radius, const std::string& layout) {
    constexpr int kMostInAShell = 5000;
    return Groups(state, kMostInAShell, [&](int shell, int count) {
        return engine::format("Shell {}: {{layout: {{shell: {{count: {}, radius: {}}}, {}}}}}", shell, count,
                              radius * (1 + 0.1f * float(shell)), layout);
    });
}
