/*
 * Computes what a landing pays by resuming a remembered compounding instead of starting over. `Of`
 * makes a key and asks PlaceOf for its entry, which is found or newly claimed; PlaceOf calls Grow
 * when the table would pass half full.
 */
#include "game/airplanes/FlightEarnings.h"

#include <algorithm>
#include <bit>

#include "game/airplanes/FlightRules.h"

namespace Game::AirPlanes {

namespace {

constexpr size_t kFirstPlaces = 1024;

// Keeps the top bits of the product, as many as the table length needs: 1024 places shift by 54
// and give 0 to 1023. The length must be a power of two.
size_t Home(uint64_t key, size_t places) { return (key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(places)); }

}  // namespace

float FlightEarnings::Of(float distance, int32_t level, bool isLoop, int32_t incomeLevel, float multiplyCapacity,
                         float unitDistanceRevenue, float incomeIncreaseAmount) {
    const float base = FlightRules::BaseEarning(distance, level, isLoop, multiplyCapacity, unitDistanceRevenue);
    // Negative levels become 0, because -1 marks an empty place.
    const int32_t levels = std::max(incomeLevel, 0);
    // The stored earning depends on both floats, so the key joins their exact bits.
    const uint64_t key = uint64_t{std::bit_cast<uint32_t>(base)} << 32 | std::bit_cast<uint32_t>(incomeIncreaseAmount);
    Reached& reached = PlaceOf(key);
    // New, or an income level below the last (another map's): from the start.
    if (reached.levels < 0 || reached.levels > levels) reached = {key, 0, base};
    // With 500 levels remembered and 503 asked for, only three steps run. The unfloored value is
    // stored; rounding 0.5 up to 1 in the table would falsify later steps.
    reached.earning = FlightRules::Compound(reached.earning, levels - reached.levels, incomeIncreaseAmount);
    reached.levels = levels;
    return FlightRules::AtLeastOne(reached.earning);
}

// The key's place, or the empty place it is to take.
FlightEarnings::Reached& FlightEarnings::PlaceOf(uint64_t key) {
    if (_reached.empty()) _reached.resize(kFirstPlaces);
    for (;;) {
        const size_t mask = _reached.size() - 1;
        for (size_t place = Home(key, _reached.size());; place = (place + 1) & mask) {
            Reached& reached = _reached[place];
            if (reached.levels >= 0 && reached.key == key) return reached;
            if (reached.levels >= 0) continue;
            if (2 * (_count + 1) <= _reached.size()) {
                // The place is counted while still marked empty, so the caller must set its levels
                // at once.
                ++_count;
                return reached;
            }
            break;
        }
        Grow();
    }
}

void FlightEarnings::Grow() {
    // At 131072 places, holding 65536 entries, the table is emptied instead of doubled.
    if (_reached.size() >= 2 * kMostRemembered) {
        std::fill(_reached.begin(), _reached.end(), Reached{});
        _count = 0;
        return;
    }
    std::vector<Reached> old(2 * _reached.size());
    old.swap(_reached);
    const size_t mask = _reached.size() - 1;
    for (const Reached& reached : old) {
        if (reached.levels < 0) continue;
        size_t place = Home(reached.key, _reached.size());
        while (_reached[place].levels >= 0) place = (place + 1) & mask;
        _reached[place] = reached;
    }
}

}  // namespace Game::AirPlanes
