/*
 * Builds the map world, offers its three components as services, and leaves handing them the
 * player's data to the composition's wiring step.
 */
#include "game/map/MapInstaller.h"

#include "framework/scenes/Composition.h"
#include "game/map/GameProgress.h"
#include "game/map/MapColors.h"
#include "game/map/MapManager.h"
#include "game/map/MapWorldBuilder.h"
#include "game/user/UserDataManager.h"

namespace Game::Map {

MapWorldBuilder::World InstallMaps(Helpers::OrvoScenes::Composition& composition) {
    Helpers::OrvoScenes::ServiceRegistry& services = composition.services();
    // May be null here, in which case the maps are built in the light mode.
    const auto* udm = services.Find<Helpers::User::UserDataManager>();
    const MapWorldBuilder::World world = MapWorldBuilder::Build(composition.engine(), udm && udm->Progress.IsDarkMode);
    services.AddComponent(*world.manager);
    services.AddComponent(*world.progress);
    services.AddComponent(*world.colors);
    // The world is captured by value, so the callback does not depend on this function's local;
    // the registry is held by reference.
    composition.Wire(
        [&services, world] { MapWorldBuilder::Wire(world, services.Get<Helpers::User::UserDataManager>()); });
    return world;
}

}  // namespace Game::Map
