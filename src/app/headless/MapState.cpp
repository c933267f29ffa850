/*
 * Counts the airplanes under each map's parent node by level and compares them with that map's
 * save record. The scene is the main source and the record is optional: without user data the
 * counts are still written, but not the comparison. With no map manager the result is an empty
 * array, so the key is present in every state.
 */
#include "app/headless/MapState.h"

#include <map>
#include <string>
#include <vector>

#include "app/headless/GameSession.h"
#include "game/airplanes/AirPlane.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"

namespace App {

namespace {

using PerLevel = std::map<int32_t, int64_t>;

// The record's airplanes by level, levels without any left out, as the scene's count is kept.
PerLevel SavedPerLevel(const Helpers::User::MapSaveData& record) {
    // Entries of the same level are added up: 3 and 1 at level 2 give 4. A level with zero
    // airplanes must not get a key, because the scene's map has none and the comparison would then
    // fail.
    PerLevel perLevel;
    for (const auto& entry : record.AirPlanes)
        if (entry.AirPlaneCount > 0) perLevel[entry.AirPlaneLevel] += entry.AirPlaneCount;
    return perLevel;
}

}  // namespace

void MapState::Write(GameSession& session, StateJson& state) {
    const Helpers::User::UserDataManager* user = session.User();
    StateJson airplanes = StateJson::array();
    if (const Game::Map::MapManager* maps = Game::Map::MapManager::Instance()) {
        for (const Game::Map::Map* map : maps->Maps()) {
            Platform::Node* parent = map->AirPlaneParent();
            if (!parent) continue;
            std::vector<Game::AirPlanes::AirPlane*> planes;
            parent->GetComponentsInChildren(planes, true);
            const Helpers::User::MapSaveData* record = nullptr;
            // The map's ID is its index in the save records, so it is checked against both ends
            // before use. An ID outside them leaves the record null.
            if (user && map->MapID >= 0 && static_cast<size_t>(map->MapID) < user->Progress.MapSaveDatas.size())
                record = &user->Progress.MapSaveDatas[static_cast<size_t>(map->MapID)];
            // Skipped only when scene and record agree on none; airplanes saved but missing from
            // the scene still give an entry, with a count of 0.
            if (planes.empty() && (!record || record->MapTotalAirPlanesCount == 0)) continue;
            PerLevel perLevel;
            for (const auto* plane : planes) ++perLevel[plane->Level];
            StateJson levels = StateJson::object();
            for (const auto& [level, count] : perLevel) levels[std::to_string(level)] = count;
            StateJson entry = {{"map", map->MapID}, {"count", planes.size()}, {"levels", levels}};
            // Total and levels must both agree. A scene with three airplanes at level 0 against a
            // record of two at level 0 and one at level 1 has the same total, 3, but does not
            // match.
            if (record) {
                // The scene follows the record once every merge has played out.
                const bool matches = static_cast<int64_t>(planes.size()) == record->MapTotalAirPlanesCount &&
                                     perLevel == SavedPerLevel(*record);
                entry["saved"] = record->MapTotalAirPlanesCount;
                entry["matches_save"] = matches;
            }
            airplanes.push_back(std::move(entry));
        }
    }
    state["airplanes"] = std::move(airplanes);
}

}  // namespace App
