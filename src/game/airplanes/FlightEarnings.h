#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace Game::AirPlanes {

// What landings earn (FlightRules::FlightEarning), remembered: compounding the income levels is a
// step per level, thousands per landing after hours of play, yet flights earn from few distinct
// base earnings (a pair of destinations, a level, a loop or not). Each base earning keeps where its
// compounding got to, so the next landing at that or a higher income level goes on from there.
class FlightEarnings {
public:
    float Of(float distance, int32_t level, bool isLoop, int32_t incomeLevel, float multiplyCapacity,
             float unitDistanceRevenue, float incomeIncreaseAmount);

private:
    // Beyond this many base earnings (a damaged table) it starts afresh rather than grow for ever.
    static constexpr size_t kMostRemembered = 1u << 16;

    struct Reached {
        int32_t levels = 0;
        float earning = 0.0f;
    };
    std::unordered_map<uint64_t, Reached> _reached;
};

}  // namespace Game::AirPlanes
