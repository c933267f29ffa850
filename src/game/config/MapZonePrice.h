#pragma once

#include <cstdint>

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// One zone's price. The required destination count is not configured: the map's built-in zone
// table fills it in.
struct MapZonePrice {
    int32_t ZoneID = 0;
    int32_t ZonePrice = 0;
    int32_t requiredDestinationCount = 0;

    void Read(Platform::JsonReader& in);

    bool operator==(const MapZonePrice&) const = default;
};

}  // namespace Game::Config
