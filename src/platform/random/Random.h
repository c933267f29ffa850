#pragma once

#include <cstdint>

namespace Platform {

// The one seedable source of random numbers. Every draw of the game comes from here, so a run
// replays exactly from its seed. The generator is PCG32; the mappings to ranges are our own, so
// results are the same on every compiler and standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    // Uniform integer in [a, b); returns a when b <= a.
    int Range(int a, int b);
    // Uniform float in [a, b], both ends included.
    float Range(float a, float b);
    // Uniform float in [0, 1].
    float Value();
    uint32_t NextUInt();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace Platform
