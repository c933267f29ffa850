/*
 * Checks that installing the map camera takes the pan rectangle, zoom limits and first view from
 * the map content. Each test loads the expected limits straight from that content, installs the
 * camera into the engine's active scene and compares the manager with them. The player's record
 * sits in the same service registry that the composition gets, so a test steers the installed
 * camera by changing that record, before or after the install.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/scenes/Composition.h"
#include "framework/scenes/ServiceRegistry.h"
#include "game/camera/CameraInstaller.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraRig.h"
#include "game/map/content/MapContentLoader.h"
#include "game/user/UserDataManager.h"
#include "platform/camera/Camera.h"
#include "support/EngineFixture.h"

namespace {

using Game::Camera::CameraManager;
using Game::Map::MapContent;
using Game::Map::MapContentLoader;

class CameraInstallerTest : public Testing::EngineFixture {
protected:
    Helpers::OrvoScenes::ServiceRegistry services;
    // Built from services, so it has to be declared after it.
    Helpers::User::UserDataManager& udm = services.Emplace<Helpers::User::UserDataManager>(engine);

    CameraManager& Install() {
        engine.BeginBuild();
        Helpers::OrvoScenes::Composition composition(engine, engine.ActiveScene(), services);
        Game::Camera::InstallCamera(composition);
        composition.RunWiring();
        engine.EndBuild();
        Frames(1);
        return *CameraManager::Instance();
    }
    MapContent::CameraLimits Recommended(int32_t mapID) {
        const std::optional<MapContent> content = MapContentLoader::Load(engine.resources(), mapID);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. Missing
        // content is recorded as a failure and default limits come back, so the empty optional is
        // not read.
        EXPECT_TRUE(content.has_value()) << "map " << mapID;
        return content ? content->Camera : MapContent::CameraLimits{};
    }
};

TEST_F(CameraInstallerTest, EachMapsFileGivesItsRectangleZoomLimitsAndFirstView) {
    const MapContent::CameraLimits first = Recommended(0);
    const MapContent::CameraLimits second = Recommended(1);
    CameraManager& manager = Install();

    EXPECT_EQ(manager.PanMin(), first.PanMin);
    EXPECT_EQ(manager.PanMax(), first.PanMax);
    EXPECT_EQ(manager.ZoomOutMin(), first.ZoomOutMin);
    EXPECT_EQ(manager.ZoomOutMax(), first.ZoomOutMax);
    EXPECT_EQ(manager.OrthographicSize, first.StartZoom);
    EXPECT_EQ(manager.Target()->Position(), glm::vec3(first.Start, 0.0f));
    EXPECT_EQ(udm.Progress.CameraPos, glm::vec3(first.Start, 0.0f)) << "a first start keeps the map's first view";
    const Platform::Camera* camera = Platform::Camera::FindMain(engine);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->OrthographicSize(), first.StartZoom);
    EXPECT_EQ(camera->GetNode().Position(), glm::vec3(first.Start, -10.0f));

    // Once the second map is the player's, panning keeps to its rectangle.
    udm.Progress.CurrentMapID = 1;
    // Plays all six queued frames: touch down, four moves and lift. The finger goes up the screen,
    // so the pan target goes down. Nothing but the record announced the new map, so the limits
    // checked next were picked up from there.
    Frames(Testing::QueueDrag(backend, {540.0f, 960.0f}, {540.0f, 1900.0f}));
    EXPECT_EQ(manager.PanMin(), second.PanMin);
    EXPECT_EQ(manager.PanMax(), second.PanMax);
    EXPECT_EQ(manager.ZoomOutMax(), second.ZoomOutMax);
    EXPECT_LE(manager.Target()->Position().y, second.PanMax.y);
}

TEST_F(CameraInstallerTest, ARecordWithAMapThatHasNoFileOpensOnTheFirstMap) {
    // Set before Install, so the camera's very first view already has to cope with it.
    udm.Progress.CurrentMapID = 7;
    const MapContent::CameraLimits first = Recommended(0);
    CameraManager& manager = Install();
    EXPECT_EQ(manager.PanMin(), first.PanMin);
    EXPECT_EQ(manager.Target()->Position(), glm::vec3(first.Start, 0.0f));
}

}  // namespace
