/*
 * Passes calls on to the maps, chosen by ID through FindMap, by the save through CurrentMap, or
 * all in turn through Maps. OnInject has to run before Awake, because the maps are initialized
 * from the player's data. A call that finds no map does nothing or returns an empty result.
 */
#include "game/map/MapManager.h"

#include "game/map/Destination.h"
#include "game/map/Map.h"
#include "game/user/UserDataManager.h"

namespace Game::Map {

Platform::Ref<MapManager> MapManager::_instance;

MapManager::MapManager(std::vector<Map*> maps) {
    for (Map* map : maps)
        if (map) _maps.push_back(map->HandleAs<Map>());
}

void MapManager::OnInject(Helpers::User::UserDataManager& udm) {
    _udm = &udm;
    _instance = HandleAs<MapManager>();
}

void MapManager::Awake() { DestinationPurchasedControl(); }

void MapManager::DestinationPurchasedControl() {
    // Without the player's data the maps stay uninitialized, and Awake does not try again.
    if (!_udm) return;
    for (Map* map : Maps()) map->Initialize(*_udm);
}

void MapManager::PurchasedMap(int32_t mapID) {
    if (Map* map = FindMap(mapID)) map->Purchased();
}

void MapManager::PurchaseDestination() {
    if (Map* map = CurrentMap()) map->PurchaseDestination();
}

void MapManager::DestinationChangePin(bool isChanged) {
    if (Map* map = CurrentMap()) map->DestinationChangePin(isChanged);
}

std::vector<Destination*> MapManager::GetPurchasedDestinations() const {
    if (const Map* map = CurrentMap()) return map->PurchasedMapDestinations();
    return {};
}

void MapManager::ChangeDestinationColor() {
    for (Map* map : Maps()) map->ChangeDestinationColor();
}

void MapManager::SpawnAirPlane(int32_t level, bool isParticle) {
    if (Map* map = CurrentMap()) map->SpawnAirPlane(level, isParticle);
}

Platform::Node* MapManager::GetAirPlaneParent() const {
    const Map* map = CurrentMap();
    return map ? map->AirPlaneParent() : nullptr;
}

Platform::Node* MapManager::GetAirPlanePosition(const Platform::Node& pos, int32_t airPlaneMapID) const {
    // Looks in the airplane's own map, which need not be the current one.
    Map* map = FindMap(airPlaneMapID);
    return map ? map->GetAirPlanePosition(pos) : nullptr;
}

Map* MapManager::FindMap(int32_t mapID) const {
    // A map that is gone leaves an empty reference in the list, which is skipped.
    for (const auto& map : _maps)
        if (Map* alive = map.Get(); alive && alive->MapID == mapID) return alive;
    return nullptr;
}

// Read from the record at each call, so a new CurrentMapID counts from the next call on.
Map* MapManager::CurrentMap() const { return _udm ? FindMap(_udm->Progress.CurrentMapID) : nullptr; }

std::vector<Map*> MapManager::Maps() const {
    std::vector<Map*> maps;
    for (const auto& map : _maps)
        if (Map* alive = map.Get()) maps.push_back(alive);
    return maps;
}

}  // namespace Game::Map
