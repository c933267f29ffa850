/*
 * Pins the arithmetic of what a flight pays and how long it takes, using tables of named cases
 * small enough to work out by hand. FlightEarning returns a float that TruncateToInt32 turns into
 * whole coins, so the earning tests run the two in sequence. Durations have two separate rules,
 * one for the first flight and one for later flights, and only the later one depends on level and
 * has a floor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/airplanes/FlightRules.h"

namespace {

using Game::AirPlanes::FlightRules;
using Game::AirPlanes::MovementType;

struct EarningCase {
    const char* name;
    float distance;
    int32_t level;
    bool isLoop;
    int32_t incomeLevel;
    float multiplyCapacity;
    float unitDistanceRevenue;
    float incomeIncreaseAmount;
    // Whole coins after truncation, not the raw float.
    int32_t paid;
};

TEST(FlightRulesTest, EarningsFollowDistanceLevelLoopAndIncome) {
    const EarningCase cases[] = {
        // p = 8, c = 16, e = 10 * 8 = 80, then 88, then 96.8
        {"worked example, one way", 10.0f, 3, false, 2, 2.0f, 0.5f, 0.1f, 96},
        {"worked example as a loop", 10.0f, 3, true, 2, 2.0f, 0.5f, 0.1f, 193},
        // 1.5^1 truncates to 1, so c = 1.5; 1.5^2 = 2.25 truncates to 2, so c = 3
        {"fractional capacity, level 1", 10.0f, 1, false, 0, 1.5f, 1.0f, 0.0f, 15},
        {"fractional capacity, level 2", 10.0f, 2, false, 0, 1.5f, 1.0f, 0.0f, 30},
        {"level 0 pays the capacity once", 7.0f, 0, false, 0, 3.0f, 1.0f, 0.04f, 21},
        {"no income level leaves it alone", 7.0f, 0, false, -5, 3.0f, 1.0f, 0.5f, 21},
        {"below one coin pays one", 0.1f, 0, false, 0, 3.0f, 1.0f, 0.0f, 1},
        {"a zero-length flight still pays one", 0.0f, 4, true, 3, 3.0f, 1.0f, 0.04f, 1},
        {"beyond the 32-bit range is clamped", 1e6f, 30, false, 0, 3.0f, 1.0f, 0.0f,
         std::numeric_limits<int32_t>::max()},
    };
    for (const EarningCase& c : cases) {
        const float earning =
            FlightRules::FlightEarning(c.distance, c.level, c.isLoop, c.incomeLevel, c.multiplyCapacity,
                                       c.unitDistanceRevenue, c.incomeIncreaseAmount);
        EXPECT_EQ(FlightRules::TruncateToInt32(earning), c.paid) << c.name;
    }
}

TEST(FlightRulesTest, ADamagedIncomeLevelEndsAtOnce) {
    // Two billion compounding steps would stall the frame; the amount reaches infinity long before.
    const float earning =
        FlightRules::FlightEarning(10.0f, 0, false, std::numeric_limits<int32_t>::max(), 3.0f, 1.0f, 0.04f);
    // The infinite amount must come out as the largest int32_t.
    EXPECT_EQ(FlightRules::TruncateToInt32(earning), std::numeric_limits<int32_t>::max());
    // With no raise per level nothing changes after the first step either.
    EXPECT_EQ(FlightRules::TruncateToInt32(
                  FlightRules::FlightEarning(10.0f, 0, false, std::numeric_limits<int32_t>::max(), 3.0f, 1.0f, 0.0f)),
              30);
}

// Converting an out-of-range or NaN double to int32_t is undefined behaviour in C++, so these
// inputs need defined results: the nearest limit, or 0 for NaN. Fractions are cut towards zero,
// which is why -2.9 gives -2 and not -3.
TEST(FlightRulesTest, TruncationStaysInsideThe32BitRange) {
    EXPECT_EQ(FlightRules::TruncateToInt32(96.8), 96);
    EXPECT_EQ(FlightRules::TruncateToInt32(-2.9), -2);
    EXPECT_EQ(FlightRules::TruncateToInt32(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FlightRules::TruncateToInt32(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(FlightRules::TruncateToInt32(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FlightRules::TruncateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

struct DurationCase {
    const char* name;
    float distance;
    int32_t level;
    float levelIncreaseSpeedAmount;
    MovementType type;
    // Time for the whole flight, so a loop's value covers both legs.
    float seconds;
};

// One leg lasts distance / 2 * (1 - level * amount): 10 / 2 * 0.8 = 4 s. From level 1 on, a leg is
// raised to at least 2 s before a loop doubles it, so 4 / 2 * 0.8 = 1.6 s becomes 2 s and the loop
// 4 s, not 3.2 s. The floor also catches a factor of zero or below, as with 9 * 0.5 = 4.5.
TEST(FlightRulesTest, LaterFlightsTakeHalfTheDistanceShortenedByLevelWithATwoSecondFloor) {
    const DurationCase cases[] = {
        {"level 0 has no floor", 3.0f, 0, 0.1f, MovementType::Left, 1.5f},
        {"level 0 loop is two legs", 3.0f, 0, 0.1f, MovementType::Loop, 3.0f},
        {"level 2 shortens by a fifth", 10.0f, 2, 0.1f, MovementType::Right, 4.0f},
        {"level 2 loop", 10.0f, 2, 0.1f, MovementType::Loop, 8.0f},
        {"a short leg is raised to 2 s", 4.0f, 2, 0.1f, MovementType::Left, 2.0f},
        {"exactly 2 s stays 2 s", 5.0f, 1, 0.2f, MovementType::Left, 2.0f},
        {"a short loop is raised per leg", 4.0f, 2, 0.1f, MovementType::Loop, 4.0f},
        {"level times amount of 1 makes every leg 2 s", 40.0f, 10, 0.1f, MovementType::Right, 2.0f},
        {"beyond 1 too", 40.0f, 9, 0.5f, MovementType::Loop, 4.0f},
        {"a long level-1 flight", 100.0f, 1, 0.05f, MovementType::Left, 47.5f},
    };
    for (const DurationCase& c : cases)
        EXPECT_FLOAT_EQ(FlightRules::MovementDuration(c.distance, c.level, c.levelIncreaseSpeedAmount, c.type),
                        c.seconds)
            << c.name;
}

// A leg lasts distance * spread, and a loop takes two: 10 * 0.5 * 2 = 10 s.
TEST(FlightRulesTest, TheFirstFlightSpreadsByDistanceAloneWithoutFloor) {
    const struct {
        float distance;
        float spread;
        MovementType type;
        float seconds;
    } cases[] = {
        {10.0f, 0.25f, MovementType::Left, 2.5f},
        {10.0f, 0.75f, MovementType::Right, 7.5f},
        {10.0f, 0.5f, MovementType::Loop, 10.0f},
        {2.0f, 0.25f, MovementType::Right, 0.5f},  // below the 2-second floor of later flights
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FlightRules::FirstMovementDuration(c.distance, c.spread, c.type), c.seconds)
            << c.distance << " x " << c.spread;
}

}  // namespace
