#include "game/airplanes/AirPlaneServices.h"

#include "game/map/MapManager.h"

namespace Game::AirPlanes {

Game::Map::MapManager* AirPlaneServices::Maps() const {
    if (Game::Map::MapManager* manager = mapManager.Get()) return manager;
    return Game::Map::MapManager::Instance();
}

}  // namespace Game::AirPlanes
