#pragma once

#include <benchmark/benchmark.h>

// Reports, as the counter "allocations", how often `new` is called for each iteration while this lives.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state_;
    size_t start_;
};
