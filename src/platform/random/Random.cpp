/*
 * Steps a 64-bit state and maps its 32-bit output to integers and floats, so all draws share one
 * sequence and their order matters.
 */
#include "platform/random/Random.h"

namespace Platform {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    increment_ = (seed << 1u) | 1u;
    NextUInt();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when `rot` is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // A span of 6 gives a limit of 4294967292: the top four draws are rejected, or 0 to 3 would
    // come up slightly more often.
    uint64_t draw;
    do {
        draw = NextUInt();
    } while (draw >= limit);
    return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both 0 and 1 come out.
    return static_cast<float>(NextUInt() >> 8u) / 16777215.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace Platform
