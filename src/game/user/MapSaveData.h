#pragma once

#include <cstdint>
#include <vector>

#include "game/user/MapSavePlaneData.h"

namespace Helpers::User {

// The save record of one owned map: its unlocked zones, its purchased destinations and its
// airplanes counted per level. The operations change only the record; the manager saves.
//
// Kept by the operations (for records they made): the total equals the sum of the counts, and a
// new record holds one airplane of level 0.
struct MapSaveData {
    static constexpr int32_t kTopAirPlaneLevel = 9;
    static constexpr int32_t kPlanesPerMerge = 3;

    int32_t MapID = 0;
    int32_t CurrentMapZoneID = 0;
    int32_t PurchasedDestinationCount = 1;
    // An empty list stands for a list never made.
    std::vector<MapSavePlaneData> AirPlanes;
    int32_t MapTotalAirPlanesCount = 0;

    bool operator==(const MapSaveData&) const = default;

    // A new record for a map: zone 0, destinations 0 and 1, one airplane of level 0. The record it
    // is called on is not changed.
    MapSaveData Initialize(int32_t currentMapID) const;
    // One airplane of level 0 in a new list (the total is left alone).
    void FirstInitialize();
    void BuyAirPlane();
    void BuyCustomLevelAirPlane(int32_t levelID);
    // Some level holds three airplanes or more, and none of those levels is the top one.
    bool MergeActive() const;
    // Three airplanes of the lowest level that has three become one of the next level.
    void MergeMapAirPlane();
    // Adds airplanes to a level after a merge; the second argument is not used.
    void MergeControl(int32_t prevLevelPlane, int32_t prevLevelRemovePlaneCount, int32_t nextPlaneLevel,
                      int32_t nextLevelAddPlaneCount);

private:
    // The entries ordered by level, equal levels keeping their order.
    std::vector<MapSavePlaneData> OrderedByLevel() const;
};

}  // namespace Helpers::User
