/*
 * Sets up a small airplane economy inside a test engine and gives tests handles to look into it.
 * The constructor fixes the constants, then Build makes the player record, services, destinations,
 * map and manager in one engine build. After that a test runs frames, and completed flights arrive
 * through the FlightCompleted event in the flights list. The accessors read the map and services
 * that Build made, so Build must come first.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/AirPlanesInstaller.h"
#include "game/airplanes/ControlManager.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/ConstantHolders.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/RewardedConstants.h"
#include "game/map/Destination.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "support/EngineFixture.h"

namespace Testing {

// A map of a few destinations at places a test chooses, its map manager, the real airplanes and a
// player whose record the test shapes before the map wakes. Every paid flight is written down.
// The economy's constants are set to round values and put back afterwards.
class AirPlaneFixture : public EngineFixture {
protected:
    Helpers::User::UserDataManager udm{engine};
    std::shared_ptr<Game::AirPlanes::AirPlaneServices> services;
    // Null until Build fills them. These are plain pointers to nodes and components made through
    // the engine, and the fixture doesn't delete them.
    Platform::Node* mapRoot = nullptr;
    Game::Map::Map* map = nullptr;
    Game::Map::MapManager* manager = nullptr;
    Platform::Node* trails = nullptr;
    Platform::Node* prices = nullptr;
    // In order of completion; UntilFlights measures progress by its size.
    std::vector<Game::AirPlanes::FlightReport> flights;

    AirPlaneFixture() {
        using Game::Config::AirPlaneConstants;
        // The holders are static and shared by the tests of the process, which is why TearDown has
        // to reset them.
        AirPlaneConstants::values.LevelIncreaseSpeedAmount = 0.1f;
        AirPlaneConstants::values.MinSpeedAmount = 1.0f;
        AirPlaneConstants::values.MaxSpeedAmount = 2.5f;
        AirPlaneConstants::values.MultiplyCapacity = 2.0f;
        // By the sum in AirPlaneEconomyScenarioTest, a level 0 loop over a distance of 10 pays 10
        // * 2 (capacity) * 2 (legs) * 0.5 = 20.
        AirPlaneConstants::values.UnitDistanceRevenue = 0.5f;
        AirPlaneConstants::values.LimitPerDestination = 3;
        Game::Config::IncrementalConstants::values.IncomeIncreaseAmount = 0.1f;
        Game::Config::RewardedConstants::values.SpecialJetOfferIncomeMultiplier = 3.0f;
    }

    void TearDown() override {
        // The base goes first, so the constants set above still hold while it tears down.
        EngineFixture::TearDown();
        Game::Config::ResetAllHolders();
    }

    // Destination i stands at places[i]; the record may be shaped (bought destinations, airplanes)
    // before the map makes its airplanes.
    void Build(const std::vector<glm::vec3>& places,
               const std::function<void(Helpers::User::UserProgress&)>& shape = {}) {
        // Must come before shape, which edits the progress record; Record, for one, writes to
        // MapSaveDatas[0].
        udm.Initialize();
        if (shape) shape(udm.Progress);
        engine.BeginBuild();
        Platform::Node& game = engine.CreateNode("GameManager");
        trails = &game.CreateChild("TrailEmptyPos");
        prices = &game.CreateChild("PriceEmptyPos");
        services = Game::AirPlanes::InstallAirplanes(engine);
        services->userDataManager = &udm;
        services->trailEmptyPos = trails->Handle();
        services->priceEmptyPos = prices->Handle();

        mapRoot = &engine.CreateNode("Map");
        Platform::Node& destinations = mapRoot->CreateChild("Destinations");
        for (size_t i = 0; i < places.size(); ++i) {
            // Children are added in the order of places, and DestinationNode(i) relies on that to
            // find places[i].
            Platform::Node& node = destinations.CreateChild("Destination" + std::to_string(i));
            node.SetPosition(places[i]);
            node.AddComponent<Game::Map::Destination>();
        }
        // Map id 0 matches the MapSaveDatas[0] entry that Record shapes.
        map = &mapRoot->AddComponent<Game::Map::Map>(0, destinations, mapRoot->CreateChild("Areas"),
                                                     mapRoot->CreateChild("Zones"), mapRoot->CreateChild("AirPlanes"));
        manager =
            &engine.CreateNode("MapManager").AddComponent<Game::Map::MapManager>(std::vector<Game::Map::Map*>{map});
        manager->OnInject(udm);
        services->mapManager = manager->HandleAs<Game::Map::MapManager>();
        // Subscribed before the build ends, so no flight can complete unrecorded. The report is
        // copied because it is only lent for the call.
        services->FlightCompleted += [this](const Game::AirPlanes::FlightReport& report) { flights.push_back(report); };
        engine.EndBuild();
    }

    // A record with `bought` destinations beyond the first and one airplane of each given level.
    static std::function<void(Helpers::User::UserProgress&)> Record(int32_t bought, std::vector<int32_t> levels,
                                                                    int32_t destinationButtonLevel = -1) {
        // Captures by copy, since the function runs inside Build, after Record's own arguments are
        // gone.
        return [=](Helpers::User::UserProgress& progress) {
            auto& record = progress.MapSaveDatas[0];
            record.PurchasedDestinationCount = bought;
            // Zero counts as not given, just like -1: Record(2, {0}, 0) sets the button level to
            // 2.
            progress.DestinationButtonLevel = destinationButtonLevel > 0 ? destinationButtonLevel : bought;
            record.AirPlanes.clear();
            // Equal levels stay separate entries of one airplane each: {0, 0, 1} becomes {0, 1},
            // {0, 1}, {1, 1}, with a total of 3.
            for (int32_t level : levels) record.AirPlanes.push_back({level, 1});
            record.MapTotalAirPlanesCount = static_cast<int32_t>(levels.size());
        };
    }

    std::vector<Game::AirPlanes::AirPlane*> AirPlanes() const {
        std::vector<Game::AirPlanes::AirPlane*> planes;
        map->AirPlaneParent()->GetComponentsInChildren(planes, true);
        return planes;
    }
    // Needs at least one airplane on the map. With more than one the test is marked failed, but
    // the first is still returned.
    Game::AirPlanes::AirPlane& OnlyAirPlane() const {
        auto planes = AirPlanes();
        EXPECT_EQ(planes.size(), 1u);
        return *planes.front();
    }
    Platform::Node& DestinationNode(size_t i) const { return map->DestinationsParent()->Child(i); }
    Game::AirPlanes::ControlManager& Control() const { return *services->controlManager.Get(); }
    // The pace is the time scale of the movement tween, a factor and not a distance per second.
    float Rate(const Game::AirPlanes::AirPlane& airPlane) {
        return engine.tweens().TimeScale(airPlane.TweenerMovement());
    }
    // Runs frames until `count` more flights have been paid (or `limit` seconds pass).
    void UntilFlights(size_t count, double limit = 600.0) {
        // Counts from the flights already recorded: with 4 in the list and count 2 it stops at 6.
        // The default limit is 600 * 60 = 36000 frames, and reaching it ends the wait without a
        // failure, so a test should check the list's size itself.
        const size_t target = flights.size() + count;
        for (int frame = 0; flights.size() < target && frame < static_cast<int>(limit * 60.0); ++frame) Frames(1);
    }
};

}  // namespace Testing
