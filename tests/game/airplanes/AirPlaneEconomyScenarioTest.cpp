// The whole game booted headless on the shipped maps and configuration: a new player's airplane
// flies and earns, every coin it brings is accounted for by a flight, and tapping the map pays
// as much more as the speed values say.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/config/AirPlaneConstants.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::AirPlanes::AirPlane;
using Game::AirPlanes::FlightReport;
using Game::AirPlanes::MovementType;
using Game::Config::AirPlaneConstants;

class AirPlaneEconomyScenarioTest : public Testing::BootFixture {
protected:
    struct Landing {
        glm::vec3 start;
        glm::vec3 end;
        MovementType type;
        int32_t level;
        int32_t paid;
    };
    std::vector<Landing> landings;

    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    int64_t Coins() { return User().Progress.CoinAmount; }
    // What a flight of a new player (no income level, no offer) pays, worked out here from where it
    // went rather than taken from the game.
    static int64_t Expected(const Landing& landing) {
        const double distance = glm::distance(landing.start, landing.end);
        const double capacity = AirPlaneConstants::values.MultiplyCapacity *
                                std::pow(AirPlaneConstants::values.MultiplyCapacity, landing.level);
        const double legs = landing.type == MovementType::Loop ? 2.0 : 1.0;
        return std::max<int64_t>(
            1, static_cast<int64_t>(distance * capacity * legs * AirPlaneConstants::values.UnitDistanceRevenue));
    }
    int64_t Paid(size_t from) const {
        int64_t sum = 0;
        for (size_t i = from; i < landings.size(); ++i) sum += landings[i].paid;
        return sum;
    }
};

TEST_F(AirPlaneEconomyScenarioTest, ANewPlayersAirplaneEarnsExactlyWhatItsFlightsPayAndTapsSpeedItUp) {
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    // The boosts' popups would cover the map the taps must reach; speeds and pay are the plain ones.
    Game::UI::RewardedOfferPopup::Instance()->SetHeld(true);
    Game::Map::MapManager* maps = Game::Map::MapManager::Instance();
    ASSERT_NE(maps, nullptr);
    std::vector<AirPlane*> planes;
    maps->CurrentMap()->AirPlaneParent()->GetComponentsInChildren(planes, true);
    ASSERT_EQ(planes.size(), 1u);
    AirPlane& airPlane = *planes[0];
    EXPECT_EQ(airPlane.Level, 0);
    airPlane.Services().FlightCompleted += [this](const FlightReport& report) {
        landings.push_back({report.start->Position(), report.end->Position(), report.type, report.level, report.paid});
    };

    // Ten minutes of play without a touch.
    const int64_t before = Coins();
    Seconds(600.0);
    ASSERT_GT(landings.size(), 20u) << "it flies";
    for (const Landing& landing : landings) {
        EXPECT_EQ(landing.type, MovementType::Loop) << "a new player has two destinations only";
        EXPECT_EQ(landing.paid, Expected(landing));
    }
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(Coins() - before, Paid(0)) << "every coin came from a flight, and every flight was paid";

    // A minute left alone, then a minute with a tap on the map every half second.
    const size_t idleFrom = landings.size();
    const int64_t idleStart = Coins();
    Seconds(60.0);
    const int64_t idle = Coins() - idleStart;

    auto* events = engine().FindComponent<Platform::EventSystem>();
    ASSERT_NE(events, nullptr);
    const glm::vec2 onMap = engine().input().ScreenSize() * glm::vec2(0.5f, 0.55f);
    ASSERT_FALSE(events->IsScreenPointOverUi(onMap)) << "the tap must land on the map";
    const size_t tapFrom = landings.size();
    const int64_t tapStart = Coins();
    for (int tap = 0; tap < 120; ++tap) {
        for (auto& touches : Platform::EventSystem::TapTouches(onMap)) backend->QueueFrameTouches(touches);
        Seconds(0.5);
    }
    const int64_t tapped = Coins() - tapStart;
    EXPECT_EQ(idle, Paid(idleFrom) - Paid(tapFrom));
    EXPECT_EQ(tapped, Paid(tapFrom));

    // Every flight of this player pays the same, so the minutes differ by the flights they fit,
    // which is the pace ratio give or take a flight at either end of each minute.
    const double ratio = AirPlaneConstants::values.MaxSpeedAmount / AirPlaneConstants::values.MinSpeedAmount;
    ASSERT_GT(ratio, 1.0);
    const int64_t perFlight = landings.back().paid;
    EXPECT_NEAR(static_cast<double>(tapped), static_cast<double>(idle) * ratio, perFlight * (1.0 + ratio))
        << "idle " << idle << ", tapping " << tapped << ", ratio " << ratio;
}

}  // namespace
