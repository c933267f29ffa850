#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/airplanes/FlightEarnings.h"
#include "game/airplanes/FlightRules.h"

namespace {

using Game::AirPlanes::FlightEarnings;
using Game::AirPlanes::FlightRules;

// Remembered compounding pays exactly what compounding from the start would, bit for bit, whatever
// order the income levels come in: up a level at a time, in jumps, down again (another map), and
// far enough for the amount to stop changing.
TEST(FlightEarningsTest, PaysBitForBitWhatCompoundingFromTheStartPays) {
    FlightEarnings earnings;
    const int32_t levels[] = {0, 1, 2, 3, 10, 250, 251, 40, 41, 2000, 5000, 7, -3, 5001, 100000};
    const float distances[] = {3.7f, 12.25f, 0.05f};
    for (int32_t income : levels) {
        for (float distance : distances) {
            for (int32_t level = 0; level < 4; ++level) {
                for (bool loop : {false, true}) {
                    const float expected = FlightRules::FlightEarning(distance, level, loop, income, 3.0f, 1.0f, 0.04f);
                    ASSERT_EQ(earnings.Of(distance, level, loop, income, 3.0f, 1.0f, 0.04f), expected)
                        << "income level " << income << ", distance " << distance << ", level " << level;
                }
            }
        }
        ASSERT_EQ(earnings.Of(5.0f, 1, false, income, 3.0f, 1.0f, 0.1f),
                  FlightRules::FlightEarning(5.0f, 1, false, income, 3.0f, 1.0f, 0.1f))
            << "another raise per level is another curve";
    }
    EXPECT_EQ(earnings.Of(10.0f, 0, false, std::numeric_limits<int32_t>::max(), 3.0f, 1.0f, 0.04f),
              FlightRules::FlightEarning(10.0f, 0, false, std::numeric_limits<int32_t>::max(), 3.0f, 1.0f, 0.04f));
}

// More base earnings than the table holds: it grows, then starts empty again, and every amount on
// the way, first met or met again, is still the one compounding from the start gives.
TEST(FlightEarningsTest, ManyBaseEarningsStayExactAndBounded) {
    FlightEarnings earnings;
    const size_t many = FlightEarnings::kMostRemembered + FlightEarnings::kMostRemembered / 2;
    for (int32_t income : {3, 5}) {
        for (size_t i = 0; i < many; ++i) {
            const float distance = 1.0f + static_cast<float>(i) / 1024.0f;
            ASSERT_EQ(earnings.Of(distance, 0, false, income, 3.0f, 1.0f, 0.04f),
                      FlightRules::FlightEarning(distance, 0, false, income, 3.0f, 1.0f, 0.04f))
                << "base earning " << i << ", income level " << income;
            ASSERT_LE(earnings.Remembered(), FlightEarnings::kMostRemembered);
        }
    }
}

}  // namespace
