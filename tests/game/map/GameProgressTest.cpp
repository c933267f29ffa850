// The read-only questions about the map state in the player's record.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/map/GameProgress.h"
#include "game/user/UserProgress.h"
#include "support/EngineFixture.h"

namespace {

using Game::Map::GameProgress;
using Helpers::User::MapSaveData;
using Helpers::User::UserProgress;

// One record, as Initialize makes it for map 0. The table below relies on its starting values: a
// destination count of 1, zone 0 and one airplane.
UserProgress NewPlayer() {
    UserProgress progress;
    progress.MapSaveDatas = {MapSaveData{}.Initialize(0)};
    return progress;
}

// A finished first map and a fresh second one that is current. The expected sums come from here:
// 12 + 1 airplanes make 13, and 39 + 4 destinations make 43.
UserProgress TwoMaps() {
    UserProgress progress = NewPlayer();
    progress.MapSaveDatas[0].PurchasedDestinationCount = 39;
    progress.MapSaveDatas[0].CurrentMapZoneID = 2;
    progress.MapSaveDatas[0].MapTotalAirPlanesCount = 12;
    progress.MapSaveDatas.push_back(MapSaveData{}.Initialize(1));
    progress.MapSaveDatas[1].PurchasedDestinationCount = 4;
    progress.CurrentMapID = 1;
    return progress;
}

// Each entry is a level followed by a count, so {4, 0} is level 4 with no airplane left.
UserProgress WithPlanes(std::vector<Helpers::User::MapSavePlaneData> planes) {
    UserProgress progress = NewPlayer();
    progress.MapSaveDatas[0].AirPlanes = std::move(planes);
    return progress;
}

// Records whose MapID is not their position: lookups by MapID take the first record with it.
UserProgress Misnumbered() {
    UserProgress progress = NewPlayer();
    progress.MapSaveDatas[0].MapID = 1;
    progress.MapSaveDatas[0].CurrentMapZoneID = 2;
    progress.MapSaveDatas[0].MapTotalAirPlanesCount = 7;
    // The copy is made after the edits, so both records claim map 1 and none claims map 0. Only
    // the zone is then changed, to 1, so an answer of 2 can come only from the first record.
    progress.MapSaveDatas.push_back(progress.MapSaveDatas[0]);
    progress.MapSaveDatas[1].CurrentMapZoneID = 1;
    return progress;
}

// Both maps hold the largest 32-bit value, so a plain sum would overflow. The totals have to stop
// at INT32_MAX.
UserProgress Huge() {
    UserProgress progress = TwoMaps();
    for (auto& map : progress.MapSaveDatas) {
        map.MapTotalAirPlanesCount = INT32_MAX;
        map.PurchasedDestinationCount = INT32_MAX;
    }
    return progress;
}

// The record is kept as a function, so each case builds its own and no case can disturb another.
struct Case {
    std::string name;
    std::function<UserProgress()> progress;
    std::function<int32_t(const UserProgress&)> query;
    int32_t expected;
};

// These short names call the static forms, which take the record as an argument. The instance
// forms, which take only a map, are tested at the end.
int32_t Destinations(const UserProgress& p, int32_t map) { return GameProgress::GetPurchasedDestinationCount(p, map); }
int32_t Zones(const UserProgress& p, int32_t map) { return GameProgress::GetMapZoneCount(p, map); }
int32_t Planes(const UserProgress& p, int32_t map) { return GameProgress::GetMapAirPlaneAmount(p, map); }

TEST(GameProgressTest, QueriesAnswerFromTheRecord) {
    using P = const UserProgress&;
    // Destination and zone answers are the index of the last one owned. A new player with
    // destinations 0 and 1 therefore gives 1, and -1 means none at all. Airplanes are a true
    // count, so a map not owned gives 0. The destination total adds the indexes as stored, without
    // one more per map.
    const std::vector<Case> cases{
        {"new player owns destinations 0 and 1", NewPlayer, [](P p) { return Destinations(p, 0); }, 1},
        {"a map not owned has no destinations", NewPlayer, [](P p) { return Destinations(p, 1); }, -1},
        {"a negative map has no destinations", NewPlayer, [](P p) { return Destinations(p, -1); }, -1},
        {"an empty record owns nothing", [] { return UserProgress{}; }, [](P p) { return Destinations(p, 0); }, -1},
        {"new player has zone 0 open", NewPlayer, [](P p) { return Zones(p, 0); }, 0},
        {"a map not owned has every zone locked", NewPlayer, [](P p) { return Zones(p, 1); }, -1},
        {"new player has one airplane", NewPlayer, [](P p) { return Planes(p, 0); }, 1},
        {"a map not owned has no airplanes", NewPlayer, [](P p) { return Planes(p, 3); }, 0},
        {"second map destinations", TwoMaps, [](P p) { return Destinations(p, 1); }, 4},
        {"airplanes of every map", TwoMaps, [](P p) { return GameProgress::GetAllMapsAirPlaneAmount(p); }, 13},
        {"destinations of every map", TwoMaps, [](P p) { return GameProgress::GetAllMapsDestinationAmount(p); }, 43},
        {"sums stop at the largest count", Huge, [](P p) { return GameProgress::GetAllMapsAirPlaneAmount(p); },
         INT32_MAX},
        {"destination sums stop too", Huge, [](P p) { return GameProgress::GetAllMapsDestinationAmount(p); },
         INT32_MAX},
        {"new player's highest level", NewPlayer, [](P p) { return GameProgress::GetAirPlaneHigherLevel(p); }, 0},
        {"an emptied level still counts as highest",
         [] {
             // Level 4 wins over levels 1 and 2 although its count is 0, because the query looks
             // at the entries and not at how many airplanes they hold.
             return WithPlanes({{1, 3}, {4, 0}, {2, 1}});
         },
         [](P p) { return GameProgress::GetAirPlaneHigherLevel(p); }, 4},
        {"no airplane entries", [] { return WithPlanes({}); },
         [](P p) { return GameProgress::GetAirPlaneHigherLevel(p); }, 0},
        {"the highest level is the current map's", TwoMaps,
         [](P p) {
             // The query receives a const record, so it changes a copy. The level 7 airplane goes
             // on map 0 while map 1 is current, and the answer must stay 0.
             UserProgress changed = p;
             changed.MapSaveDatas[0].AirPlanes = {{7, 1}};
             return GameProgress::GetAirPlaneHigherLevel(changed);
         },
         0},
        {"a current map without a record", [] { return UserProgress{}; },
         [](P p) { return GameProgress::GetAirPlaneHigherLevel(p); }, 0},
        {"zones of the first record with the map", Misnumbered, [](P p) { return Zones(p, 1); }, 2},
        {"airplanes of the first record with the map", Misnumbered, [](P p) { return Planes(p, 1); }, 7},
        {"destinations by position, not by number", Misnumbered, [](P p) { return Destinations(p, 1); }, 1},
        {"no record numbered 0", Misnumbered, [](P p) { return Zones(p, 0); }, -1},
    };
    // The case name is added to the message, since every case fails on this same line.
    for (const Case& c : cases) EXPECT_EQ(c.query(c.progress()), c.expected) << c.name;
}

class GameProgressInstanceTest : public Testing::EngineFixture {};

// The component is made without a player record being handed to it. It must answer as the static
// forms do for an empty record: -1 for indexes, 0 for counts.
TEST_F(GameProgressInstanceTest, UnwiredInstanceAnswersAsForAPlayerWhoOwnsNothing) {
    const GameProgress& progress =
        engine.CreateNode("Progress")
            .AddComponent<GameProgress>(Game::Map::MapDataNameCreator{}, Game::Map::ZonePriceData{});
    EXPECT_EQ(progress.GetPurchasedDestinationCount(0), -1);
    EXPECT_EQ(progress.GetMapZoneCount(0), -1);
    EXPECT_EQ(progress.GetMapAirPlaneAmount(0), 0);
    EXPECT_EQ(progress.GetAllMapsDestinationAmount(), 0);
    EXPECT_EQ(progress.GetAirPlaneHigherLevel(), 0);
}

}  // namespace
