/*
 * Plain arithmetic without state. Both durations are worked out per leg and doubled for a loop at
 * the end. FlightEarning chains BaseEarning, Compound and AtLeastOne; FlightEarnings calls the
 * same three with the compounding split up, so a change to one of them reaches both.
 */
#include "game/airplanes/FlightRules.h"

#include <cmath>
#include <limits>

namespace Game::AirPlanes {

namespace {

float PerLegToFlight(float perLeg, MovementType type) { return type == MovementType::Loop ? perLeg * 2.0f : perLeg; }

}  // namespace

float FlightRules::FirstMovementDuration(float distance, float spread, MovementType type) {
    return PerLegToFlight(distance * spread, type);
}

float FlightRules::MovementDuration(float distance, int32_t level, float levelIncreaseSpeedAmount, MovementType type) {
    float perLeg = distance * 0.5f;
    // A new airplane keeps its plain pace, however short the hop.
    if (level >= 1) {
        // At distance 10, 0.05 per level and level 4 this is 5 - 5 * 0.2 = 4 seconds. At level 30
        // it would be -2.5, which the minimum below turns into 2.
        perLeg = perLeg - perLeg * (levelIncreaseSpeedAmount * static_cast<float>(level));
        if (perLeg <= 2.0f) perLeg = 2.0f;
    }
    return PerLegToFlight(perLeg, type);
}

float FlightRules::FlightEarning(float distance, int32_t level, bool isLoop, int32_t incomeLevel,
                                 float multiplyCapacity, float unitDistanceRevenue, float incomeIncreaseAmount) {
    return AtLeastOne(Compound(BaseEarning(distance, level, isLoop, multiplyCapacity, unitDistanceRevenue), incomeLevel,
                               incomeIncreaseAmount));
}

float FlightRules::BaseEarning(float distance, int32_t level, bool isLoop, float multiplyCapacity,
                               float unitDistanceRevenue) {
    // Only the power is truncated, not the product: 1.5 at level 3 gives 3.375, cut to 3, and a
    // capacity of 4.5.
    const float power = static_cast<float>(TruncateToInt32(std::pow(static_cast<double>(multiplyCapacity), level)));
    float capacity = multiplyCapacity * power;
    if (isLoop) capacity = capacity + capacity;
    return distance * (capacity * unitDistanceRevenue);
}

// Zero or negative levels return the earning unchanged.
float FlightRules::Compound(float earning, int32_t levels, float incomeIncreaseAmount) {
    for (int32_t i = 0; i < levels; ++i) {
        const float raised = earning + incomeIncreaseAmount * earning;
        // Once a step changes nothing (infinity, zero, a step below the float's precision) none
        // will, so a damaged income level of billions cannot stall a flight's end.
        if (raised == earning || std::isnan(raised)) return raised;
        earning = raised;
    }
    return earning;
}

// NaN needs its own test, since NaN < 1 is false and it would be returned as it is.
float FlightRules::AtLeastOne(float earning) { return std::isnan(earning) || earning < 1.0f ? 1.0f : earning; }

int32_t FlightRules::TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    // The limits are checked before the cast because converting a double outside the range of
    // int32_t is undefined in C++.
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace Game::AirPlanes
