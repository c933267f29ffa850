#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/MapZonePriceData.h"

namespace Platform {
class Resources;
}

namespace Game::Map {

// The zone price table shipped with the game (assets/zones/ZonePriceData.json): every map's price,
// its destination count and its zones' prices and required destination counts. The configuration
// may change the prices; the counts always come from here.
class ZonePriceData {
public:
    static constexpr std::string_view kResourcePath = "zones/ZonePriceData";

    std::vector<Game::Config::MapZonePriceData> mapZonePriceData;

    // Takes the configured prices, matched to this table position by position; a position whose
    // identifier differs, or that the configured list lacks, keeps the shipped price.
    void FirstInitialize(const std::vector<Game::Config::MapZonePriceData>& configured);

    // The zone lookups take the last matching (map, zone) of the table; without one the results
    // keep the values passed in.
    void GetPriceRequiredCount(int32_t mapID, int32_t zoneID, int32_t& requiredCount, int32_t& price) const;
    int32_t GetPriceZone(int32_t mapID, int32_t zoneID) const;
    int32_t GetRequiredCount(int32_t mapID, int32_t zoneID) const;
    // The map's MaxDestinationCount, 0 when the map is not in the table.
    int32_t GetRequiredCount(int32_t mapID) const;
    int32_t GetMaxDestinationCount(int32_t mapID) const { return GetRequiredCount(mapID); }
    // The map's price, 0 when the map is not in the table.
    int32_t GetMapPrice(int32_t mapID) const;

    // Reads the table tolerantly; nothing for a text that is not a JSON object. Nothing here throws.
    [[nodiscard]] static std::optional<ZonePriceData> Parse(std::string_view text, std::string* problem = nullptr);
    // The shipped table; an empty one (every price and count 0) with the problem logged when it is
    // unreadable.
    static ZonePriceData Load(const Platform::Resources& resources);

private:
    const Game::Config::MapZonePriceData* FindMap(int32_t mapID) const;
};

}  // namespace Game::Map
