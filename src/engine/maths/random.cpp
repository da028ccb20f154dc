/*
 * Each draw advances one 64-bit state, so results depend on the seed and on the order of calls;
 * the point draws go through Range and Value, which both take their bits from Next.
 */
#include "engine/maths/random.h"

namespace engine {

// SplitMix64.
uint32_t RandomStream::Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomStream::Value() {
    constexpr uint32_t kMantissa = (1 << 24) - 1;
    return static_cast<float>(Next() & kMantissa) / kMantissa;
}

int RandomStream::Range(int low, int high) {
    const int64_t span = int64_t{high} - low;
    // With bounds 0 and 10 and a halved draw of 2^30, 10 * 2^30 / 2^31 gives 5.
    return static_cast<int>(low + span * (Next() >> 1) / (int64_t{1} << 31));
}

Vec2 RandomStream::InCircle() {
    const Vec2 direction = Direction(Range(0.0f, 360.0f));
    // The root spreads points evenly over the area; a plain Value would crowd them at the centre.
    return direction * std::sqrt(Value());
}

Vec3 RandomStream::InSphere() {
    while (true) {
        // Braces fix the order of the three draws, which keeps the stream repeatable.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

}  // namespace engine
