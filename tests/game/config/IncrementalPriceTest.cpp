#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/config/IncrementalConstants.h"
#include "game/config/IncrementalPrice.h"

namespace {

using Game::Config::IncrementalConstants;
using Game::Config::IncrementalPrice;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(IncrementalPriceTest, PriceRule) {
    const struct {
        int32_t start, value, level;
        float multiply;
        int32_t startLevelIndex;
        int64_t price;
    } cases[] = {
        // L = 0 is the start price alone, whatever the steps.
        {100, 50, 0, 10.0f, 0, 100},
        {0, 0, 0, 0.0f, 0, 0},
        // The linear step plus the triangular term: 100, 160, 230, 310, 400.
        {100, 50, 1, 10.0f, 0, 160},
        {100, 50, 2, 10.0f, 0, 230},
        {100, 50, 3, 10.0f, 0, 310},
        {100, 50, 4, 10.0f, 0, 400},
        // The triangular term is a float product, and the sum is truncated, never rounded.
        {10, 0, 1, 0.3f, 0, 10},   // 10.3
        {10, 0, 3, 0.5f, 0, 13},   // 6 × 0.5
        {10, 0, 2, 0.35f, 0, 11},  // 3 × 0.35 = 1.05
        {0, 0, 3, -0.5f, 0, -3},   // toward zero for negative sums too
        // The start level shifts L: a destination at level 1 costs the start price, at 2 start + value
        // + one triangular step, at 3 start + 2 values + three.
        {500, 200, 1, 40.0f, 1, 500},
        {500, 200, 2, 40.0f, 1, 740},
        {500, 200, 3, 40.0f, 1, 1020},
        {500, 200, 0, 40.0f, 1, 300},  // L = -1: the triangular term is 0
        // Worked in 32-bit floats: 2^24 + 1 has no float of its own.
        {16777217, 0, 0, 0.0f, 0, 16777216},
        // Clamped to 32 bits above 2,147,483,647 and below its negative.
        {kMax, 0, 0, 0.0f, 0, kMax},  // the float of 2^31 - 1 is 2^31 itself
        {2000000000, 2000000000, 1, 0.0f, 0, kMax},
        {0, 0, 100000, 1.0f, 0, kMax},  // 5,000,050,000
        {0, 0, kMax, 1000.0f, 0, kMax},
        {kMax, kMax, kMax, 3.4e38f, 0, kMax},  // the float sum overflows to infinity
        {kMin, kMin, kMax, 0.0f, 0, kMin},
        {0, 0, 10, -1e30f, 0, kMin},
        {kMin, 0, 0, 0.0f, 0, kMin},
        // Steps far beyond any game saturate instead of wrapping around.
        {0, kMin, kMax, 0.0f, kMin, kMin},
        {0, 0, kMax, 1.0f, kMin, kMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncrementalPrice::Of(c.start, c.value, c.level, c.multiply, c.startLevelIndex), c.price)
            << c.start << " + " << c.value << " x L + " << c.multiply << " x tri(L), level " << c.level << " from "
            << c.startLevelIndex;
}

TEST(IncrementalPriceTest, ButtonsReadTheirConstantsAndLevels) {
    IncrementalConstants::Reset();
    IncrementalConstants::values.AirPlaneStartPrice = 100;
    IncrementalConstants::values.AirPlaneValue = 50;
    IncrementalConstants::values.AirPlaneMultiply = 10.0f;
    IncrementalConstants::values.DestinationStartPrice = 1000;
    IncrementalConstants::values.DestinationValue = 100;
    IncrementalConstants::values.DestinationMultiply = 10.0f;
    IncrementalConstants::values.IncomeStartPrice = 7;
    IncrementalConstants::values.IncomeValue = 1;
    IncrementalConstants::values.IncomeMultiply = 1.0f;
    IncrementalConstants::values.MergeStartPrice = 300;
    IncrementalConstants::values.MergeValue = 3;
    IncrementalConstants::values.MergeMultiply = 0.5f;

    EXPECT_EQ(IncrementalPrice::AirPlane(2), 230);
    EXPECT_EQ(IncrementalPrice::Destination(1), 1000);
    EXPECT_EQ(IncrementalPrice::Destination(2), 1110);
    EXPECT_EQ(IncrementalPrice::Destination(3), 1230);
    EXPECT_EQ(IncrementalPrice::Income(3), 7 + 3 + 6);
    EXPECT_EQ(IncrementalPrice::Merge(4), 300 + 12 + 5);
    IncrementalConstants::Reset();
}

}  // namespace
