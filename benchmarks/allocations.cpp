#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> allocations = 0;

}  // namespace

// Kept out of line, or the compiler takes this pairing of new and free for a mistake.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { operator delete(memory); }

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), start_(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(allocations - start_);
    state_.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
}
