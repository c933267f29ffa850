#pragma once

#include "game/map/MapWorldBuilder.h"

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::Map {

// The play scene's map world: every map with its zones, destinations and airplane container, the
// map colours, the destination names and zone prices, the map manager, and the map's prefabs.
// Install after the airplanes: the maps make their airplanes when they wake.
MapWorldBuilder::World InstallMaps(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Map
