#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/strings.h"

// Sizes that grow tenfold, so that a cost which grows faster than what it serves shows: for `Apply`.
inline void FormSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(100, 10000);
}
inline void BodyCounts(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(20)->Arg(200)->Arg(2000); }

// Children for a form of `count` modules, each made by `layout`, the rest of a layout rule. A layout holds
// at most 5,000 places, so a larger form is several shells of one size, one a little outside the other.
inline std::string Shells(benchmark::State& state, float radius, const std::string& layout) {
    constexpr int kMostInAShell = 5000;
    const auto count = int(state.range(0));
    state.SetComplexityN(count);
    const int shells = (count + kMostInAShell - 1) / kMostInAShell;
    std::string children;
    for (int shell = 0; shell < shells; ++shell) {
        children += engine::format("Shell {}: {{layout: {{shell: {{count: {}, radius: {}}}, {}}}}}, ", shell,
                                   count / shells, radius * (1 + 0.1f * float(shell)), layout);
    }
    return "{" + children + "}";
}
