#include "game/airplanes/FlightEarnings.h"

#include <algorithm>
#include <bit>

#include "game/airplanes/FlightRules.h"

namespace Game::AirPlanes {

float FlightEarnings::Of(float distance, int32_t level, bool isLoop, int32_t incomeLevel, float multiplyCapacity,
                         float unitDistanceRevenue, float incomeIncreaseAmount) {
    const float base = FlightRules::BaseEarning(distance, level, isLoop, multiplyCapacity, unitDistanceRevenue);
    const int32_t levels = std::max(incomeLevel, 0);
    const uint64_t key = uint64_t{std::bit_cast<uint32_t>(base)} << 32 | std::bit_cast<uint32_t>(incomeIncreaseAmount);
    Reached& reached = _reached[(key * 0x9E3779B97F4A7C15ull) >> (64 - kPlaceBits)];
    // Another base earning's place, or an income level below the last (another map's): from the start.
    if (reached.levels < 0 || reached.key != key || reached.levels > levels) reached = {key, 0, base};
    reached.earning = FlightRules::Compound(reached.earning, levels - reached.levels, incomeIncreaseAmount);
    reached.levels = levels;
    return FlightRules::AtLeastOne(reached.earning);
}

}  // namespace Game::AirPlanes
