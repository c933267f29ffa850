/*
 * Reads one map's id and price, then passes each entry of its zone array to MapZonePrice::Read.
 */
#include "game/config/MapZonePriceData.h"

#include "platform/json/JsonReader.h"

namespace Game::Config {

void MapZonePriceData::Read(Platform::JsonReader& in) {
    in.Read("mapID", MapID);
    in.Read("mapPrice", MapPrice);
    in.ReadArray("zonePrices", MapZonePrices,
                 [](Platform::JsonReader& zone, MapZonePrice& price) { price.Read(zone); });
}

}  // namespace Game::Config
