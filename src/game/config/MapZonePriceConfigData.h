#pragma once

#include <vector>

#include "game/config/MapZonePriceData.h"

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// The "game_map_config" section: map and zone prices, one entry per map in map order.
struct MapZonePriceConfigData {
    std::vector<MapZonePriceData> mapZonePriceData;

    static constexpr const char* kKey = "game_map_config";

    void Read(Platform::JsonReader& in);
    // Copies the list into GameConstants.
    void SetConstants() const;
};

}  // namespace Game::Config
