/*
 * Counts the airplanes under each map's airplane parent, in total and per level, and puts the
 * result into the shared state object as `airplanes`. Without a map manager the list is still
 * written, but empty.
 */
#include "app/MapState.h"

#include <map>
#include <string>
#include <vector>

#include "game/airplanes/AirPlane.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "platform/core/Node.h"

namespace App {

void MapState::Write(GameSession&, StateJson& state) {
    StateJson airplanes = StateJson::array();
    if (const Game::Map::MapManager* maps = Game::Map::MapManager::Instance()) {
        for (const Game::Map::Map* map : maps->Maps()) {
            Platform::Node* parent = map->AirPlaneParent();
            if (!parent) continue;
            std::vector<Game::AirPlanes::AirPlane*> planes;
            parent->GetComponentsInChildren(planes, true);
            // A map without planes gets no entry, so a reader must not take an entry's position in
            // the list for its map.
            if (planes.empty()) continue;
            // Planes at levels 1, 1 and 3 give {"1": 2, "3": 1}; a level without planes has no
            // key.
            std::map<int32_t, int> perLevel;
            for (const auto* plane : planes) ++perLevel[plane->Level];
            StateJson levels = StateJson::object();
            for (const auto& [level, count] : perLevel) levels[std::to_string(level)] = count;
            airplanes.push_back({{"map", map->MapID}, {"count", planes.size()}, {"levels", levels}});
        }
    }
    state["airplanes"] = std::move(airplanes);
}

}  // namespace App
