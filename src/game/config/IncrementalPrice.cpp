/*
 * Works out what the next purchase on each button costs. The button methods pass their own
 * constants to Of, which does the whole-number part in saturating 64-bit arithmetic, adds the
 * triangular part in float and clamps the result. The constants are read on each call, so newly
 * published values take effect at once.
 */
#include "game/config/IncrementalPrice.h"

#include <cmath>
#include <limits>

#include "game/config/IncrementalConstants.h"

namespace Game::Config {

namespace {

// Whole-number steps saturate instead of wrapping: a level or step far beyond any real game must
// give a huge price (clamped below), never a small or negative one.
int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflowing product has no zero factor, so comparing the signs is enough to pick the
    // limit.
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both terms have the same sign, so b alone decides the limit.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int32_t TruncateToInt32(float value) {
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so these cases
    // are settled before the cast. An infinite multiply times a triangular number of 0 gives NaN,
    // for example.
    if (std::isnan(value)) return 0;
    // 2^31 is the first float above the 32-bit range; -2^31 itself is in it.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

int64_t IncrementalPrice::Of(int32_t startPrice, int32_t value, int32_t level, float multiply,
                             int32_t startLevelIndex) {
    // Widened before subtracting, so extreme levels cannot overflow. A level below the start index
    // gives negative steps.
    const int64_t steps = static_cast<int64_t>(level) - startLevelIndex;
    const int64_t linear = SaturatingAdd(startPrice, SaturatingMultiply(value, steps));
    const int64_t triangular = SaturatingMultiply(steps, steps + 1) / 2;
    // With start 200, value 30, multiply 2.5 and 2 steps this is 260 + 2.5 × 3 = 267.5, which
    // becomes 267. Above 2^24 a float no longer holds every whole number: 16777217 turns into
    // 16777216.
    const float price = static_cast<float>(linear) + multiply * static_cast<float>(triangular);
    return TruncateToInt32(price);
}

int64_t IncrementalPrice::AirPlane(int32_t airPlaneButtonLevel) {
    return Of(IncrementalConstants::values.AirPlaneStartPrice, IncrementalConstants::values.AirPlaneValue,
              airPlaneButtonLevel, IncrementalConstants::values.AirPlaneMultiply);
}

int64_t IncrementalPrice::Destination(int32_t destinationButtonLevel) {
    return Of(IncrementalConstants::values.DestinationStartPrice, IncrementalConstants::values.DestinationValue,
              destinationButtonLevel, IncrementalConstants::values.DestinationMultiply, 1);
}

int64_t IncrementalPrice::Income(int32_t incomeButtonLevel) {
    return Of(IncrementalConstants::values.IncomeStartPrice, IncrementalConstants::values.IncomeValue,
              incomeButtonLevel, IncrementalConstants::values.IncomeMultiply);
}

int64_t IncrementalPrice::Merge(int32_t mergeButtonLevel) {
    return Of(IncrementalConstants::values.MergeStartPrice, IncrementalConstants::values.MergeValue, mergeButtonLevel,
              IncrementalConstants::values.MergeMultiply);
}

}  // namespace Game::Config
