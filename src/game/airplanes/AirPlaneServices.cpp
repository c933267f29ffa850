/*
 * Resolves the scene's map manager from its handle on each call.
 */
#include "game/airplanes/AirPlaneServices.h"

#include "game/map/MapManager.h"

namespace Game::AirPlanes {

Game::Map::MapManager* AirPlaneServices::Maps() const { return mapManager.Get(); }

}  // namespace Game::AirPlanes
