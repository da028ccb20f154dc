#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/shared.h"
#include "engine/maths/maths.h"

namespace engine {

// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

    // Includes both ends.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    // Excludes `high`; equal bounds give `low`.
    int Range(int low, int high);
    float Value();
    Vec2 InCircle();
    Vec3 InSphere();

private:
    uint32_t Next();

    uint64_t state_;
};

// The run's own stream, which the seed fixes. Purely cosmetic systems keep a RandomStream of their own.
namespace Random {

inline float Range(float low, float high) { return Shared<RandomStream>().Range(low, high); }
inline int Range(int low, int high) { return Shared<RandomStream>().Range(low, high); }
inline float Value() { return Shared<RandomStream>().Value(); }
inline Vec2 InCircle() { return Shared<RandomStream>().InCircle(); }
inline Vec3 InSphere() { return Shared<RandomStream>().InSphere(); }

// The list must not be empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace engine
