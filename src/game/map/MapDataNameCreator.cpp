/*
 * Reads the destination name table from JSON and looks names up in it by walking its lists. Load
 * fetches the text and passes it to Parse; when either step fails it logs the reason and returns
 * an empty table, so its callers have no error case to handle.
 */
#include "game/map/MapDataNameCreator.h"

#include <nlohmann/json.hpp>

#include "framework/logging/LogManager.h"
#include "platform/json/JsonReader.h"
#include "platform/resources/Resources.h"

namespace Game::Map {

std::string MapDataNameCreator::GetName(int32_t mapID, int32_t destinationID) const {
    // The first map with the ID decides: if it lacks the destination, later entries with the same
    // MapID are not asked.
    for (const MapNames& map : _allMapNames)
        if (map.MapID == mapID) return map.GetName(destinationID);
    return {};
}

std::optional<MapDataNameCreator> MapDataNameCreator::Parse(std::string_view text, std::string* problem) {
    // With exceptions turned off by the last argument, a syntax error gives a discarded value,
    // tested next.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (problem) *problem = "the destination name table is not a JSON object";
        return std::nullopt;
    }
    MapDataNameCreator table;
    Platform::JsonReader in(json);
    in.ReadArray("_allMapNames", table._allMapNames, [](Platform::JsonReader& map, MapNames& names) {
        map.Read("MapID", names.MapID);
        map.ReadArray("_mapNames", names._mapNames, [](Platform::JsonReader& entry, MapNamesData& data) {
            entry.Read("DestinationID", data.DestinationID);
            entry.Read("StateName", data.StateName);
        });
    });
    return table;
}

MapDataNameCreator MapDataNameCreator::Load(const Platform::Resources& resources) {
    // Stands if there is no text; Parse overwrites it when the text is bad.
    std::string problem = "the destination name table is missing";
    if (std::optional<std::string> text = resources.LoadText(kResourcePath))
        if (std::optional<MapDataNameCreator> table = Parse(*text, &problem)) return std::move(*table);
    Helpers::Logging::LogManager::Error(problem + "; destinations show no names");
    return {};
}

}  // namespace Game::Map
