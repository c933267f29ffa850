/*
 * Builds the play scene's camera in two stages. The nodes, the two virtual cameras and the manager
 * are made at once; a callback given to Wire then looks up the user data and the maps, reads the
 * camera part of the map files and sets the start view and limits. The player's camera follows the
 * target node, so the manager pans the view by moving that node.
 */
#include "game/camera/CameraInstaller.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/logging/LogManager.h"
#include "framework/scenes/Composition.h"
#include "game/camera/CameraManager.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/map/content/MapContentLoader.h"
#include "game/user/UserDataManager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Engine.h"

namespace Game::Camera {

namespace {

using Game::Map::MapContent;
using Game::Map::MapContentLoader;

// How long the view takes to glide between the player's camera and the new place.
constexpr float kBlendSeconds = 1.0f;
// The virtual cameras stand this far in front of the map, looking at it.
constexpr float kCameraDistance = 10.0f;

// A map's recommended camera, moved to where its map stands in the world.
struct MapCamera {
    MapCameraLimits limits;
    glm::vec2 start{0.0f};
    float startZoom = 10.0f;
};

// Without a map manager, or when it does not know the map, the origin is zero and the file's
// coordinates are used as they are.
glm::vec2 MapOrigin(const Game::Map::MapManager* maps, int32_t mapID) {
    if (!maps) return glm::vec2(0.0f);
    const Game::Map::Map* map = maps->FindMap(mapID);
    if (!map) return glm::vec2(0.0f);
    const glm::vec3 origin = map->GetNode().Position();
    return {origin.x, origin.y};
}

std::vector<MapCamera> ReadMapCameras(Platform::Engine& engine, const Game::Map::MapManager* maps) {
    std::vector<MapCamera> cameras;
    std::string problem;
    // Map files are numbered from 0 without gaps: the first one that cannot be loaded ends the
    // search, so with files 0, 1 and 3 the last is not read. A file that loads but does not parse
    // is skipped, and the search goes on.
    for (int32_t mapID = 0;; ++mapID) {
        const std::string path = MapContentLoader::ResourcePath(mapID);
        std::optional<std::string> text = engine.resources().TryLoadText(path);
        if (!text) break;
        std::optional<MapContent> content = MapContentLoader::Parse(*text, &problem);
        if (!content) {
            Helpers::Logging::LogManager::Error("Camera limits of " + path + " left out: " + problem);
            continue;
        }
        const MapContent::CameraLimits& recommended = content->Camera;
        // The ID written in the file decides which map this is, not the number in the path.
        const glm::vec2 origin = MapOrigin(maps, content->MapID);
        MapCamera camera;
        // Pan corners are places and move with the map; zoom limits are sizes and do not. With the
        // map at (100, 0), a PanMin of (-5, -3) becomes (95, -3).
        camera.limits = {content->MapID, recommended.PanMin + origin, recommended.PanMax + origin,
                         recommended.ZoomOutMin, recommended.ZoomOutMax};
        camera.start = recommended.Start + origin;
        camera.startZoom = recommended.StartZoom;
        cameras.push_back(camera);
    }
    return cameras;
}

// The current map's camera; the first map's when the current one has none (a damaged save).
const MapCamera* CameraOf(const std::vector<MapCamera>& cameras, int32_t mapID) {
    // The result points into `cameras`, so it holds only while that vector lives unchanged.
    for (const MapCamera& camera : cameras)
        if (camera.limits.MapID == mapID) return &camera;
    return cameras.empty() ? nullptr : &cameras.front();
}

}  // namespace

void InstallCamera(Helpers::OrvoScenes::Composition& composition) {
    Platform::Engine& engine = composition.engine();

    Platform::Node& mainCameraNode = engine.CreateNode("Main Camera");
    mainCameraNode.SetPosition({0.0f, 0.0f, -kCameraDistance});
    mainCameraNode.AddComponent<Platform::Camera>();
    mainCameraNode.AddComponent<Platform::CameraBrain>().SetDefaultBlendTime(kBlendSeconds);

    Platform::Node& rig = engine.CreateNode("CameraManager");
    Platform::Node& target = rig.CreateChild("CameraTarget");
    Platform::Node& mainCamNode = rig.CreateChild("MainCam");
    mainCamNode.SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto& mainCam = mainCamNode.AddComponent<Platform::VirtualCamera>();
    mainCam.SetFollow(target.Handle());
    mainCam.SetFollowOffset({0.0f, 0.0f, -kCameraDistance});
    Platform::Node& newPlaceNode = rig.CreateChild("NewDestionationCam");
    newPlaceNode.SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto& newPlaceCam = newPlaceNode.AddComponent<Platform::VirtualCamera>();
    // Off from the start, so the player's camera is the one active until CameraManager cuts to a
    // new place.
    newPlaceNode.SetActive(false);

    std::vector<CameraData> cameras{
        {"Main Camera", CameraTypes::MainCam, mainCamNode.Handle()},
        {"New Destination Camera", CameraTypes::NewDestionationCam, newPlaceNode.Handle()},
    };
    auto& manager =
        composition.services().AddComponent(rig.AddComponent<CameraManager>(std::move(cameras), target, mainCam));

    // The callback keeps references to the nodes, components and services made or found above, so
    // they must still exist when it runs.
    composition.Wire([&engine, &services = composition.services(), &manager, &target, &mainCam, &newPlaceCam] {
        auto* udm = services.Find<Helpers::User::UserDataManager>();
        const auto* maps = services.Find<Game::Map::MapManager>();
        // A map manager that is not among the services may still be a component in the engine.
        if (!maps) maps = engine.FindComponent<Game::Map::MapManager>();
        const std::vector<MapCamera> mapCameras = ReadMapCameras(engine, maps);
        const int32_t mapID = udm ? udm->Progress.CurrentMapID : 0;
        // Null only when no map camera could be read; the manager then keeps the limits it already
        // has.
        if (const MapCamera* current = CameraOf(mapCameras, mapID)) {
            // The scene's own view of the map: where a first start opens, and the lens every start has.
            target.SetPosition({current->start, 0.0f});
            mainCam.SetOrthographicSize(current->startZoom);
            newPlaceCam.SetOrthographicSize(current->startZoom);
            // These limits also serve a map ID with no camera of its own: SetMapLimits then finds
            // no match and leaves the first map's values in place.
            manager.SetPanRectangle(current->limits.PanMin, current->limits.PanMax);
            manager.SetZoomLimits(current->limits.ZoomOutMin, current->limits.ZoomOutMax);
        }
        // Must come before SetMapLimits, which cannot tell the current map without the user data.
        // Awake needs it too, to restore the saved position.
        if (udm) manager.OnInject(*udm);
        std::vector<MapCameraLimits> limits;
        for (const MapCamera& camera : mapCameras) limits.push_back(camera.limits);
        // The manager gets the limits of every map read, so it can change over when the current
        // map changes during play.
        manager.SetMapLimits(std::move(limits));
    });
}

}  // namespace Game::Camera
