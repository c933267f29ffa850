/*
 * Reads one zone's id and price; requiredDestinationCount is not touched here.
 */
#include "game/config/MapZonePrice.h"

#include "platform/json/JsonReader.h"

namespace Game::Config {

void MapZonePrice::Read(Platform::JsonReader& in) {
    in.Read("zoneID", ZoneID);
    in.Read("zonePrice", ZonePrice);
}

}  // namespace Game::Config
