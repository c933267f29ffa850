#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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
    // A fixed table, one base earning a place (one that comes to a taken place starts afresh):
    // a look-up reads one line, and nothing is allocated.
    static constexpr int kPlaceBits = 12;

    struct Reached {
        uint64_t key = 0;
        int32_t levels = -1;  // -1: empty
        float earning = 0.0f;
    };
    std::array<Reached, size_t{1} << kPlaceBits> _reached{};
};

}  // namespace Game::AirPlanes
