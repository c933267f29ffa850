#pragma once

#include <cstdint>

#include "game/airplanes/MovementType.h"

namespace Game::AirPlanes {

// The arithmetic of a flight, apart from the objects that fly it: how long it lasts and what it
// pays. All in 32-bit floats, as the economy was balanced with them.
class FlightRules {
public:
    // Seconds of the first flight of a new airplane: its distance times `spread` (drawn from
    // [0.25, 0.75]), so that airplanes made together do not move as one. Level and minimum do not apply.
    static float FirstMovementDuration(float distance, float spread, MovementType type);

    // Seconds of every later flight: half the distance per leg, shortened by
    // `levelIncreaseSpeedAmount` per level, but at least 2 seconds per leg from level 1 on.
    static float MovementDuration(float distance, int32_t level, float levelIncreaseSpeedAmount, MovementType type);

    // What a finished flight earns before the double-income offer: distance times
    // `multiplyCapacity`^(level + 1) (the power truncated to a whole number), twice for a loop,
    // times `unitDistanceRevenue`, raised by `incomeIncreaseAmount` per income level, compounded;
    // at least 1.
    static float FlightEarning(float distance, int32_t level, bool isLoop, int32_t incomeLevel, float multiplyCapacity,
                               float unitDistanceRevenue, float incomeIncreaseAmount);
    // Its parts: the earning before income levels; `earning` raised by `incomeIncreaseAmount` per
    // level `levels` times (so raising by a levels and then by b is raising by a + b); the floor.
    static float BaseEarning(float distance, int32_t level, bool isLoop, float multiplyCapacity,
                             float unitDistanceRevenue);
    static float Compound(float earning, int32_t levels, float incomeIncreaseAmount);
    static float AtLeastOne(float earning);

    // Truncates towards zero into the 32-bit range, clamping beyond it; a value that is not a
    // number gives 0.
    static int32_t TruncateToInt32(double value);
};

}  // namespace Game::AirPlanes
