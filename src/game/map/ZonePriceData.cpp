/*
 * Loads the table of map and zone prices and answers lookups in it. Load reads the resource and
 * hands its text to Parse; FirstInitialize may then lay configured prices over the shipped ones,
 * leaving the counts alone. The lookups scan the list from the front and need no index, so the
 * public vector can change without anything to rebuild.
 */
#include "game/map/ZonePriceData.h"

#include <nlohmann/json.hpp>

#include "framework/logging/LogManager.h"
#include "platform/json/JsonReader.h"
#include "platform/resources/Resources.h"

namespace Game::Map {

using Game::Config::MapZonePrice;
using Game::Config::MapZonePriceData;

void ZonePriceData::FirstInitialize(const std::vector<MapZonePriceData>& configured) {
    for (size_t i = 0; i < mapZonePriceData.size() && i < configured.size(); ++i) {
        MapZonePriceData& map = mapZonePriceData[i];
        const MapZonePriceData& from = configured[i];
        if (from.MapID != map.MapID) continue;
        map.MapPrice = from.MapPrice;
        // Zones are paired by position, not searched by identifier. If the table lists zones 0, 1,
        // 2 and the configuration 0, 2, only zone 0 takes a new price: position 1 compares 2 with
        // 1, and position 2 has no partner.
        for (size_t j = 0; j < map.MapZonePrices.size() && j < from.MapZonePrices.size(); ++j)
            if (from.MapZonePrices[j].ZoneID == map.MapZonePrices[j].ZoneID)
                map.MapZonePrices[j].ZonePrice = from.MapZonePrices[j].ZonePrice;
    }
}

void ZonePriceData::GetPriceRequiredCount(int32_t mapID, int32_t zoneID, int32_t& requiredCount, int32_t& price) const {
    for (const MapZonePriceData& map : mapZonePriceData) {
        if (map.MapID != mapID) continue;
        // Neither loop stops at a match, so a later duplicate overwrites an earlier one.
        for (const MapZonePrice& zone : map.MapZonePrices) {
            if (zone.ZoneID != zoneID) continue;
            requiredCount = zone.requiredDestinationCount;
            price = zone.ZonePrice;
        }
    }
}

int32_t ZonePriceData::GetPriceZone(int32_t mapID, int32_t zoneID) const {
    // These zeros are the answer for an unknown zone, since the lookup writes only on a match.
    int32_t requiredCount = 0;
    int32_t price = 0;
    GetPriceRequiredCount(mapID, zoneID, requiredCount, price);
    return price;
}

int32_t ZonePriceData::GetRequiredCount(int32_t mapID, int32_t zoneID) const {
    int32_t requiredCount = 0;
    int32_t price = 0;
    GetPriceRequiredCount(mapID, zoneID, requiredCount, price);
    return requiredCount;
}

int32_t ZonePriceData::GetRequiredCount(int32_t mapID) const {
    const MapZonePriceData* map = FindMap(mapID);
    return map ? map->MaxDestinationCount : 0;
}

int32_t ZonePriceData::GetMapPrice(int32_t mapID) const {
    const MapZonePriceData* map = FindMap(mapID);
    return map ? map->MapPrice : 0;
}

// Unlike the zone lookup, this stops at the first matching map. The pointer leads into the vector
// and must not be kept across changes to it.
const MapZonePriceData* ZonePriceData::FindMap(int32_t mapID) const {
    for (const MapZonePriceData& map : mapZonePriceData)
        if (map.MapID == mapID) return &map;
    return nullptr;
}

std::optional<ZonePriceData> ZonePriceData::Parse(std::string_view text, std::string* problem) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    // With the last argument false, the parser reports bad syntax as a discarded value instead of
    // throwing.
    if (json.is_discarded() || !json.is_object()) {
        if (problem) *problem = "the zone price table is not a JSON object";
        return std::nullopt;
    }
    ZonePriceData table;
    Platform::JsonReader in(json);
    // The outer callback fills one map and the inner one each of its zones, so the nesting of the
    // text mirrors the structs.
    in.ReadArray("mapZonePriceData", table.mapZonePriceData, [](Platform::JsonReader& map, MapZonePriceData& data) {
        map.Read("MapID", data.MapID);
        map.Read("MapPrice", data.MapPrice);
        map.Read("MaxDestinationCount", data.MaxDestinationCount);
        map.ReadArray("MapZonePrices", data.MapZonePrices, [](Platform::JsonReader& zone, MapZonePrice& price) {
            zone.Read("ZoneID", price.ZoneID);
            zone.Read("ZonePrice", price.ZonePrice);
            zone.Read("requiredDestinationCount", price.requiredDestinationCount);
        });
    });
    return table;
}

ZonePriceData ZonePriceData::Load(const Platform::Resources& resources) {
    // This wording stands only if no text is found; Parse replaces it on failure, so the single
    // log line below fits both cases.
    std::string problem = "the zone price table is missing";
    if (std::optional<std::string> text = resources.LoadText(kResourcePath))
        if (std::optional<ZonePriceData> table = Parse(*text, &problem)) return std::move(*table);
    Helpers::Logging::LogManager::Error(problem + "; zones and maps are priced 0");
    // An empty table lets the game carry on, with the lookups that return a value giving 0.
    return {};
}

}  // namespace Game::Map
