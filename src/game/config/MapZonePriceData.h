#pragma once

#include <cstdint>
#include <vector>

#include "game/config/MapZonePrice.h"

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// One map's price and its zones' prices. The maximum destination count is not configured: the
// map's built-in zone table fills it in.
struct MapZonePriceData {
    int32_t MapID = 0;
    int32_t MapPrice = 0;
    int32_t MaxDestinationCount = 0;
    std::vector<MapZonePrice> MapZonePrices;

    void Read(Platform::JsonReader& in);

    bool operator==(const MapZonePriceData&) const = default;
};

}  // namespace Game::Config
