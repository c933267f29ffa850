#pragma once

#include <memory>

namespace Helpers::OrvoScenes {
class Composition;
}
namespace Platform {
class Engine;
}

namespace Game::AirPlanes {

class AirPlaneServices;

// The play scene's airplanes: the tap-to-speed control, the airplane prefabs and what they reach
// (the player's data, the game manager's containers, the haptics, the maps), filled in by the
// composition's wiring. Install before the maps, whose airplanes are made when they wake.
std::shared_ptr<AirPlaneServices> InstallAirplanes(Helpers::OrvoScenes::Composition& composition);

// The same without a composition: the looks from the assets, the prefabs registered and a
// ControlManager made in the active scene, not yet wired to the touches. The caller fills in the
// rest of the services.
std::shared_ptr<AirPlaneServices> InstallAirplanes(Platform::Engine& engine);

}  // namespace Game::AirPlanes
