/*
 * Feeds the scene's flight loop the game time, the map camera's orthographic size and the tween
 * engine each LateUpdate.
 */
#include "game/airplanes/FlightStepper.h"

#include "game/airplanes/AirPlaneServices.h"
#include "game/map/MapCameraCuts.h"
#include "platform/engine/Engine.h"

namespace Game::AirPlanes {

void FlightStepper::LateUpdate() {
    _services->flights.Step(GetEngine().time().time, Game::Map::MapCameraCuts::OrthographicSize(),
                            GetEngine().tweens());
}

}  // namespace Game::AirPlanes
