/*
 * Reads the map price list, one MapZonePriceData::Read per entry, and publishes it to
 * GameConstants.
 */
#include "game/config/MapZonePriceConfigData.h"

#include "game/config/GameConstants.h"
#include "platform/json/JsonReader.h"

namespace Game::Config {

void MapZonePriceConfigData::Read(Platform::JsonReader& in) {
    in.ReadArray("mapZonePriceData", mapZonePriceData,
                 [](Platform::JsonReader& map, MapZonePriceData& data) { data.Read(map); });
}

// Assignment replaces the whole list, so maps from an earlier load do not linger.
void MapZonePriceConfigData::SetConstants() const { GameConstants::values.MapZonePriceData = mapZonePriceData; }

}  // namespace Game::Config
