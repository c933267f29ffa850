#pragma once

#include <cstdint>

namespace Game::Config {

// The price of the next purchase on a purchase button:
//   price(L) = StartPrice + Value × L + Multiply × (L × (L + 1) div 2)
// StartPrice + Value × L and the triangular number are whole numbers; the triangular term and the
// sum are worked in 32-bit floats; the sum is truncated toward zero and clamped to a 32-bit integer.
// So StartPrice 100, Value 50, Multiply 10 gives 100, 160, 230, 310, 400 for L = 0 … 4.
class IncrementalPrice {
public:
    // The rule with L = level − startLevelIndex.
    static int64_t Of(int32_t startPrice, int32_t value, int32_t level, float multiply, int32_t startLevelIndex = 0);

    // The four buttons with the loaded IncrementalConstants. The destination level starts at 1 on
    // every map, so its first price is the start price.
    static int64_t AirPlane(int32_t airPlaneButtonLevel);
    static int64_t Destination(int32_t destinationButtonLevel);
    static int64_t Income(int32_t incomeButtonLevel);
    static int64_t Merge(int32_t mergeButtonLevel);
};

}  // namespace Game::Config
