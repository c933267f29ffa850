// The whole game booted headless: the play scene comes up with the maps of a new player, and a
// player who comes back finds what was bought.
#include <gtest/gtest.h>

#include "framework/scenes/ServiceContext.h"
#include "game/airplanes/AirPlane.h"
#include "game/flow/GameApp.h"
#include "game/map/Destination.h"
#include "game/map/GameProgress.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

namespace {

using Game::Flow::GameApp;
using Game::Map::MapManager;

class MapBootTest : public ::testing::Test {
protected:
    // The folder lasts for the whole test, so a second Boot finds the save the first one left. A
    // new test gets a new folder and so a new player.
    Testing::TempFolder data;
    Platform::HeadlessBackend backend;

    std::unique_ptr<GameApp> Boot() {
        Game::Flow::GameOptions options;
        options.dataFolder = data.path();
        options.adProvider = Game::Flow::GameOptions::AdProviderKind::Scripted;
        auto app = std::make_unique<GameApp>(backend, options);
        app->Boot();
        // Stops as soon as the play scene is up and gives up after 600 frames, so a boot that
        // hangs cannot hang the test. The app is returned either way, which is why callers must
        // check InPlayScene themselves.
        for (int frame = 0; frame < 600 && !app->InPlayScene(); ++frame) app->engine().Step();
        // Thirty more frames let the scene run a little before anything is read from it.
        for (int frame = 0; frame < 30; ++frame) app->engine().Step();
        return app;
    }

    static size_t AirPlanesOn(const Game::Map::Map& map) {
        std::vector<Game::AirPlanes::AirPlane*> planes;
        map.AirPlaneParent()->GetComponentsInChildren(planes, true);
        return planes.size();
    }
};

TEST_F(MapBootTest, PlaySceneShowsTheMapsAndPurchasesSurviveARestart) {
    {
        // The inner scope destroys the first game before the second one boots, so the two never
        // run side by side and the Instance calls below find the new one.
        auto app = Boot();
        ASSERT_TRUE(app->InPlayScene());
        MapManager* maps = MapManager::Instance();
        ASSERT_NE(maps, nullptr);
        ASSERT_EQ(maps->Maps().size(), 2u);
        Game::Map::Map* current = maps->CurrentMap();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->MapID, 0);
        EXPECT_EQ(current->PurchasedMapDestinations().size(), 2u);
        EXPECT_EQ(AirPlanesOn(*current), 1u);
        ASSERT_NE(Game::Map::GameProgress::Instance(), nullptr);
        // The record holds 1 while the map lists 2 destinations: the number is the index of the
        // last one bought, counted from 0.
        EXPECT_EQ(Game::Map::GameProgress::Instance()->GetPurchasedDestinationCount(0), 1);

        // Buy a destination the way the destination button does: book it, then show it.
        auto* project = Helpers::OrvoScenes::ServiceContext::FindProject(app->engine());
        ASSERT_NE(project, nullptr);
        auto* data = project->Services().Find<Helpers::User::UserDataManager>();
        ASSERT_NE(data, nullptr);
        bool rewarded = true;
        data->DestinationEarned(50, rewarded);
        maps->PurchaseDestination();
        EXPECT_EQ(current->PurchasedMapDestinations().size(), 3u);
        // The purchased list grows at once, but the lock is checked only after 240 frames, so the
        // unlocking may take its time.
        for (int frame = 0; frame < 240; ++frame) app->engine().Step();
        EXPECT_FALSE(current->MapDestinations()[2]->IsLocked());
    }
    auto app = Boot();
    ASSERT_TRUE(app->InPlayScene());
    Game::Map::Map* current = MapManager::Instance()->CurrentMap();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->PurchasedMapDestinations().size(), 3u);
    // Destinations 0, 1 and 2 are owned after the restart, so index 3 is the first that must still
    // be locked.
    EXPECT_TRUE(current->MapDestinations()[3]->IsLocked());
}

}  // namespace
