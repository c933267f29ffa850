/*
 * Runs the booted game with scripted touches and checks that the player's view of the map survives
 * a restart and keeps to the bounds of the map being played. Boot comes first, then PlayScene,
 * which runs the frames up to the play scene and hands out that run's camera manager. Touches are
 * queued on the backend and take effect while Frames runs. The results are read from the camera
 * target, the user's progress record and the engine's main camera.
 */
#include <gtest/gtest.h>

#include "game/camera/CameraManager.h"
#include "game/camera/CameraRig.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/map/content/MapContentLoader.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Camera::CameraManager;
using Platform::TouchPhase;
using Testing::Finger;

class CameraScenarioTest : public Testing::BootFixture {
protected:
    CameraManager& PlayScene() {
        EXPECT_TRUE(RunUntilPlayScene());
        Frames(2);
        CameraManager* manager = CameraManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

TEST_F(CameraScenarioTest, WherePlayerLeavesTheMapIsWhereTheNextStartOpensIt) {
    Boot();
    CameraManager& first = PlayScene();
    // Copies, since the target moves with the drag and the size with the pinch.
    const glm::vec3 sceneView = first.Target()->Position();
    const float sceneZoom = first.OrthographicSize;
    EXPECT_EQ(User().Progress.CameraPos, sceneView);

    // Drag the map down and to the right, then pinch in.
    Frames(Testing::QueueDrag(*backend, {400.0f, 1100.0f}, {700.0f, 800.0f}, 6));
    const glm::vec3 panned = first.Target()->Position();
    EXPECT_NE(panned, sceneView);
    EXPECT_LT(panned.x, sceneView.x) << "the map follows the finger, so the view moves the other way";
    EXPECT_GT(panned.y, sceneView.y);
    EXPECT_EQ(User().Progress.CameraPos, panned);
    // The fingers start 400 apart (340 to 740) and end 500 apart (240 to 740). Those 100 units of
    // spread must take 1 off the orthographic size.
    backend->QueueFrameTouches(
        {Finger(0, {340.0f, 960.0f}, TouchPhase::Began), Finger(1, {740.0f, 960.0f}, TouchPhase::Began)});
    backend->QueueFrameTouches({Finger(0, {240.0f, 960.0f}, TouchPhase::Moved, {-100.0f, 0.0f}),
                                Finger(1, {740.0f, 960.0f}, TouchPhase::Stationary)});
    backend->QueueFrameTouches(
        {Finger(0, {240.0f, 960.0f}, TouchPhase::Ended), Finger(1, {740.0f, 960.0f}, TouchPhase::Ended)});
    Frames(3);
    EXPECT_NEAR(first.OrthographicSize, sceneZoom - 1.0f, 1e-4f);

    // Leaving the game saves the record; the next run opens over the same place, at the scene's zoom.
    engine().application().focusChanged.Emit(false);
    Boot();
    CameraManager& second = PlayScene();
    EXPECT_EQ(second.Target()->Position(), panned);
    // The zoom from the pinch is not carried over, though the position is.
    EXPECT_EQ(second.OrthographicSize, sceneZoom);
    const Platform::Camera* camera = Platform::Camera::FindMain(engine());
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->GetNode().Position().x, panned.x, 1e-4f);
    EXPECT_NEAR(camera->GetNode().Position().y, panned.y, 1e-4f);
}

TEST_F(CameraScenarioTest, OnTheSecondMapThePanKeepsToTheRectangleWhereThatMapStands) {
    Boot();
    CameraManager& manager = PlayScene();
    const auto second = Game::Map::MapContentLoader::Load(engine().resources(), 1);
    ASSERT_TRUE(second.has_value());
    Game::Map::MapManager* maps = Game::Map::MapManager::Instance();
    ASSERT_NE(maps, nullptr);
    ASSERT_NE(maps->FindMap(1), nullptr);
    const glm::vec3 origin = maps->FindMap(1)->GetNode().Position();
    // With the map at zero, the sums below would hold even if the pan ignored the map's place.
    ASSERT_NE(origin, glm::vec3(0.0f)) << "the maps stand apart";

    // As after buying the second map: the player's camera opens over it, and the next pan keeps to it.
    User().Progress.CurrentMapID = 1;
    manager.Target()->SetPosition(origin);
    Frames(1);
    Frames(Testing::QueueDrag(*backend, {540.0f, 960.0f}, {100.0f, 200.0f}, 3));
    // The loaded content gives the rectangle relative to its map, so the map's origin is added.
    EXPECT_EQ(manager.PanMin(), second->Camera.PanMin + glm::vec2(origin));
    EXPECT_EQ(manager.PanMax(), second->Camera.PanMax + glm::vec2(origin));
    const glm::vec3 at = manager.Target()->Position();
    EXPECT_GE(at.x, manager.PanMin().x);
    EXPECT_LE(at.x, manager.PanMax().x);
    EXPECT_GT(at.x, origin.x) << "the drag moved the view";
}

}  // namespace
