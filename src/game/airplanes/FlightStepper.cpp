#include "game/airplanes/FlightStepper.h"

#include "game/airplanes/AirPlaneServices.h"
#include "game/map/MapCameraCuts.h"
#include "platform/core/Engine.h"

namespace Game::AirPlanes {

void FlightStepper::LateUpdate() {
    _services->flights.Step(GetEngine().time().time, Game::Map::MapCameraCuts::OrthographicSize());
}

}  // namespace Game::AirPlanes
