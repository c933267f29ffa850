/*
 * Checks the record of one map's airplanes: how it is created, how three airplanes of a level
 * merge into one of the next, and how bought airplanes are counted. A list entry is a level with
 * its count, and the record also carries a total that merging and buying have to keep in step. The
 * cases compare the whole list, so the order of the entries counts as well as the numbers. No
 * engine is needed: the tests work on plain values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/user/MapSaveData.h"

namespace {

using Helpers::User::MapSaveData;
using Helpers::User::MapSavePlaneData;
using Planes = std::vector<MapSavePlaneData>;

// Adds up the counts of the entries into the total, as in {{2, 4}, {3, 1}}, which gives 5. The sum
// runs over the map's own list because the argument has been moved from.
MapSaveData WithPlanes(Planes planes) {
    MapSaveData map;
    map.AirPlanes = std::move(planes);
    for (const auto& plane : map.AirPlanes) map.MapTotalAirPlanesCount += plane.AirPlaneCount;
    return map;
}

TEST(MapSaveDataTest, InitializeMakesANewRecordAndLeavesItsOwnAlone) {
    MapSaveData self = WithPlanes({{3, 3}});
    self.MapID = 5;
    // A full copy, so the comparison after Initialize covers every field that equality looks at,
    // not just the list.
    const MapSaveData before = self;
    const MapSaveData made = self.Initialize(2);
    EXPECT_EQ(self, before);
    EXPECT_EQ(made.MapID, 2);
    EXPECT_EQ(made.CurrentMapZoneID, 0);
    EXPECT_EQ(made.PurchasedDestinationCount, 1);
    EXPECT_EQ(made.MapTotalAirPlanesCount, 1);
    EXPECT_EQ(made.AirPlanes, (Planes{{0, 1}}));
}

TEST(MapSaveDataTest, MergesAsTheMapsAndTheLevelsSay) {
    struct Case {
        const char* name;
        Planes before;
        bool mergeActive;
        Planes after;
        int totalChange;
    };
    // A merge orders the list by level, takes three from the lowest level that has them and adds
    // one to the next level, so the total falls by 2. From {5, 3}, {2, 3} it first makes {2, 3},
    // {5, 3} and then {2, 0}, {5, 3}, {3, 1}. An emptied entry stays with count 0, and a new level
    // is put at the end.
    const Case cases[] = {
        {"four level-2 and one level-3", {{2, 4}, {3, 1}}, true, {{2, 1}, {3, 2}}, -2},
        {"a new level goes after higher levels until the next ordering",
         {{0, 1}, {1, 1}, {4, 3}, {6, 1}},
         true,
         {{0, 1}, {1, 1}, {4, 0}, {6, 1}, {5, 1}},
         -2},
        {"three at the top level stop every merge", {{1, 3}, {9, 3}}, false, {{1, 3}, {9, 3}}, 0},
        {"the lowest level with three merges first", {{5, 3}, {2, 3}}, true, {{2, 0}, {5, 3}, {3, 1}}, -2},
        {"nothing has three", {{0, 2}, {1, 2}}, false, {{0, 2}, {1, 2}}, 0},
        {"of two entries of one level, the first in the list",
         {{1, 3}, {1, 4}, {2, 0}},
         true,
         {{1, 0}, {1, 4}, {2, 1}},
         -2},
        {"level 8 becomes level 9", {{8, 3}}, true, {{8, 0}, {9, 1}}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapSaveData map = WithPlanes(c.before);
        const int total = map.MapTotalAirPlanesCount;
        EXPECT_EQ(map.MergeActive(), c.mergeActive);
        // Merging depends on the answer of MergeActive. Three airplanes at level 9 make it false
        // even when level 1 also has three, and then nothing may change.
        if (map.MergeActive()) map.MergeMapAirPlane();
        EXPECT_EQ(map.AirPlanes, c.after);
        EXPECT_EQ(map.MapTotalAirPlanesCount, total + c.totalChange);
    }
}

TEST(MapSaveDataTest, MergeMapAirPlaneAloneStopsAtTheTopLevel) {
    // Called without asking MergeActive first, the merge is not held back by the three at level 9
    // and still merges level 1. With level 9 alone there is no level to merge into, so list and
    // total stay as they are.
    MapSaveData map = WithPlanes({{9, 3}, {1, 3}});
    map.MergeMapAirPlane();  // level 1 is the lowest with three
    EXPECT_EQ(map.AirPlanes, (Planes{{1, 0}, {9, 3}, {2, 1}}));
    map = WithPlanes({{9, 4}});
    map.MergeMapAirPlane();
    EXPECT_EQ(map.AirPlanes, (Planes{{9, 4}}));
    EXPECT_EQ(map.MapTotalAirPlanesCount, 4);
}

TEST(MapSaveDataTest, BuyingAirplanesOrdersTheListAndCountsOnlyKnownLevels) {
    struct Case {
        const char* name;
        Planes before;
        int customLevel;  // -1: a level-0 airplane is bought
        Planes after;
        int totalChange;
    };
    // A purchase orders the list first and then adds to an entry that exists; a level without an
    // entry changes neither list nor total. An empty list is the exception, since it gets its
    // first entry before the purchase is counted.
    const Case cases[] = {
        {"level 0 after ordering", {{3, 1}, {0, 1}}, -1, {{0, 2}, {3, 1}}, 1},
        {"an empty list is made first", {}, -1, {{0, 2}}, 1},
        {"no level-0 entry counts nothing", {{2, 1}}, -1, {{2, 1}}, 0},
        {"a custom level that is there", {{4, 1}, {2, 1}}, 4, {{2, 1}, {4, 2}}, 1},
        {"a custom level that is not there counts nothing", {{2, 1}}, 5, {{2, 1}}, 0},
        {"a custom level on an empty list", {}, 6, {{6, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapSaveData map = WithPlanes(c.before);
        const int total = map.MapTotalAirPlanesCount;
        // A negative level in the table selects the plain purchase, because 0 is itself a level.
        if (c.customLevel < 0)
            map.BuyAirPlane();
        else
            map.BuyCustomLevelAirPlane(c.customLevel);
        EXPECT_EQ(map.AirPlanes, c.after);
        EXPECT_EQ(map.MapTotalAirPlanesCount, total + c.totalChange);
    }
}

TEST(MapSaveDataTest, CountsFromADamagedFileStopAtTheirLimit) {
    // Both counts start at the largest 32-bit signed number, where adding one would overflow. They
    // have to stay there instead.
    MapSaveData map = WithPlanes({{0, 2147483647}});
    map.MapTotalAirPlanesCount = 2147483647;
    map.BuyAirPlane();
    EXPECT_EQ(map.AirPlanes[0].AirPlaneCount, 2147483647);
    EXPECT_EQ(map.MapTotalAirPlanesCount, 2147483647);
    // Here the level is the largest number, so the next one cannot be formed. MergeActive still
    // answers true, so a true answer does not promise that the merge changes anything.
    map = WithPlanes({{2147483647, 3}});
    EXPECT_TRUE(map.MergeActive());
    map.MergeMapAirPlane();  // no level above the largest number
    EXPECT_EQ(map.AirPlanes, (Planes{{2147483647, 3}}));
}

}  // namespace
