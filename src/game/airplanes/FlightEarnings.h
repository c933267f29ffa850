#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Game::AirPlanes {

// What landings earn (FlightRules::FlightEarning), remembered: compounding the income levels is a
// step per level, thousands per landing after hours of play, yet flights earn from few distinct
// base earnings (a pair of destinations, a level, a loop or not). Each base earning keeps where its
// compounding got to, so the next landing at that or a higher income level goes on from there.
class FlightEarnings {
public:
    float Of(float distance, int32_t level, bool isLoop, int32_t incomeLevel, float multiplyCapacity,
             float unitDistanceRevenue, float incomeIncreaseAmount);

    // Base earnings remembered now.
    size_t Remembered() const { return _count; }
    // The most remembered at once: a day of play meets some 40,000; past this the table starts
    // empty again, which costs time, never a wrong amount.
    static constexpr size_t kMostRemembered = size_t{1} << 16;

private:
    struct Reached {
        uint64_t key = 0;
        int32_t levels = -1;  // -1: empty
        float earning = 0.0f;
    };

    Reached& PlaceOf(uint64_t key);
    void Grow();

    // Open addressing, a power of two long and at most half full, so that a look-up mostly reads
    // one line; it grows with the base earnings met (a landing allocates only when one is new).
    std::vector<Reached> _reached;
    size_t _count = 0;
};

}  // namespace Game::AirPlanes
