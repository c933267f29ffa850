/*
 * Builds the map world inside a test and gives short ways into its node tree. BuildWorld has to
 * run first, since the helpers go through the world it fills and dereference what they find
 * without a check. Maps are looked up by their ID, while destinations, areas and zones are taken
 * by child position. The player's record stays reachable through udm after the build, so a test
 * can change it and then tell the map manager to act on the change.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/scenes/Composition.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/AirPlanesInstaller.h"
#include "game/camera/CameraInstaller.h"
#include "game/camera/CameraManager.h"
#include "game/config/GameConstants.h"
#include "game/map/Destination.h"
#include "game/map/GameProgress.h"
#include "game/map/Map.h"
#include "game/map/MapColors.h"
#include "game/map/MapInstaller.h"
#include "game/map/MapManager.h"
#include "game/map/ZoneLockButton.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/render/FilledPolygon.h"
#include "support/EngineFixture.h"

namespace Testing {

// The play scene's map world built from the shipped assets with the real airplanes, for a player
// whose record a test may shape before the world wakes.
class MapWorldFixture : public EngineFixture {
protected:
    // Must stay declared before udm, whose initialiser creates the manager inside this registry;
    // udm is only a reference to it.
    Helpers::OrvoScenes::ServiceRegistry services;
    Helpers::User::UserDataManager& udm = services.Emplace<Helpers::User::UserDataManager>(engine);
    Game::Map::MapWorldBuilder::World world;
    std::shared_ptr<Game::AirPlanes::AirPlaneServices> airPlanes;

    void BuildWorld(const std::function<void(Helpers::User::UserProgress&)>& shape = {}) {
        // The shipped zone prices, whatever configuration an earlier test loaded.
        Game::Config::GameConstants::Reset();
        udm.Initialize();
        // The record is shaped after Initialize and before anything is installed, so the world is
        // built from the shaped values. With no argument the function is empty and the record
        // stays as Initialize left it.
        if (shape) shape(udm.Progress);
        // As the play scene composes it: airplanes, maps, then the camera that looks at them.
        Helpers::OrvoScenes::Composition composition(engine, engine.ActiveScene(), services);
        engine.BeginBuild();
        airPlanes = Game::AirPlanes::InstallAirplanes(engine);
        // The airplane services are linked by hand. The user data can be set at once, but the map
        // manager exists only after InstallMaps, so that link follows it. Both are in place before
        // the wiring runs and the build ends.
        airPlanes->userDataManager = &udm;
        world = Game::Map::InstallMaps(composition);
        airPlanes->mapManager = world.manager->HandleAs<Game::Map::MapManager>();
        Game::Camera::InstallCamera(composition);
        composition.RunWiring();
        engine.EndBuild();
    }

    // The map has to exist: the result of FindMap is dereferenced directly. The shipped world has
    // maps 0 and 1.
    Game::Map::Map& MapOf(int32_t mapID) { return *world.manager->FindMap(mapID); }
    Game::Map::Destination& DestinationOf(int32_t mapID, size_t index) {
        return *MapOf(mapID).DestinationsParent()->Child(index).GetComponent<Game::Map::Destination>();
    }
    // The coloured area of a destination is not below its own node but at the same position in a
    // separate layer, so both parents must keep the same child order.
    Platform::FilledPolygon& AreaOf(int32_t mapID, size_t index) {
        return *MapOf(mapID).DestinationLayerParent()->Child(index).GetComponent<Platform::FilledPolygon>();
    }
    // The zone node carries the overlay polygon itself. Its child 0 is the anchor and child 1 the
    // lock; once the lock has been destroyed only the anchor is left.
    Platform::Node& ZoneOf(int32_t mapID, size_t index) { return MapOf(mapID).MapZoneLockLayerParent()->Child(index); }
    Platform::FilledPolygon& ZoneSpriteOf(int32_t mapID, size_t index) {
        return *ZoneOf(mapID, index).GetComponent<Platform::FilledPolygon>();
    }
    std::vector<Game::AirPlanes::AirPlane*> AirPlanesOf(int32_t mapID) {
        std::vector<Game::AirPlanes::AirPlane*> planes;
        MapOf(mapID).AirPlaneParent()->GetComponentsInChildren(planes, true);
        return planes;
    }
    const Game::Map::MapPalette& Palette() const { return world.colors->Palette(); }

    // A missing reference counts as not shown. Only the node's own switch is read, so a hidden
    // parent makes no difference.
    static bool Shown(const Platform::Ref<Platform::Node>& node) { return node && node->ActiveSelf(); }
    static std::string Label(const Game::Map::Destination& destination) { return destination._stateNameText->text; }
    static float LabelAlpha(const Game::Map::Destination& destination) { return destination._stateNameText->color.a; }
};

}  // namespace Testing
