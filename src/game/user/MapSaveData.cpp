/*
 * Keeps a map's airplane counts up to date while airplanes are bought and merged. The buying
 * methods and MergeControl work on a level-ordered copy from OrderedByLevel and store it back, so
 * they also reorder the list. MergeMapAirPlane takes three airplanes off one level, lowers the
 * total and leaves adding the merged one to MergeControl. Additions and changes to the total
 * saturate, so extreme values from a save do not wrap round.
 */
#include "game/user/MapSaveData.h"

#include <algorithm>
#include <limits>

#include "game/user/SaturatingMath.h"

namespace Helpers::User {

MapSaveData MapSaveData::Initialize(int32_t currentMapID) const {
    MapSaveData made;
    made.MapID = currentMapID;
    made.CurrentMapZoneID = 0;
    made.PurchasedDestinationCount = 1;
    // FirstInitialize leaves the total alone, so the one airplane it adds is counted here.
    made.MapTotalAirPlanesCount = 1;
    made.FirstInitialize();
    return made;
}

void MapSaveData::FirstInitialize() { AirPlanes = {MapSavePlaneData{0, 1}}; }

std::vector<MapSavePlaneData> MapSaveData::OrderedByLevel() const {
    std::vector<MapSavePlaneData> ordered = AirPlanes;
    std::stable_sort(ordered.begin(), ordered.end(), [](const MapSavePlaneData& a, const MapSavePlaneData& b) {
        return a.AirPlaneLevel < b.AirPlaneLevel;
    });
    return ordered;
}

void MapSaveData::BuyAirPlane() {
    if (AirPlanes.empty()) FirstInitialize();
    std::vector<MapSavePlaneData> ordered = OrderedByLevel();
    const auto first = std::find_if(ordered.begin(), ordered.end(),
                                    [](const MapSavePlaneData& entry) { return entry.AirPlaneLevel == 0; });
    // Without an entry of level 0 neither a count nor the total changes, which keeps the two in
    // step.
    if (first != ordered.end()) {
        first->AirPlaneCount = AddSaturating(first->AirPlaneCount, 1);
        MapTotalAirPlanesCount = AddSaturating(MapTotalAirPlanesCount, 1);
    }
    AirPlanes = std::move(ordered);
}

void MapSaveData::BuyCustomLevelAirPlane(int32_t levelID) {
    std::vector<MapSavePlaneData> ordered = OrderedByLevel();
    if (ordered.empty()) {
        ordered.push_back({levelID, 1});
        MapTotalAirPlanesCount = AddSaturating(MapTotalAirPlanesCount, 1);
    } else {
        const auto first = std::find_if(ordered.begin(), ordered.end(),
                                        [&](const MapSavePlaneData& entry) { return entry.AirPlaneLevel == levelID; });
        // In a list that is not empty, only a level that already has an entry can grow; for
        // another level the count and the total both stay.
        if (first != ordered.end()) {
            first->AirPlaneCount = AddSaturating(first->AirPlaneCount, 1);
            MapTotalAirPlanesCount = AddSaturating(MapTotalAirPlanesCount, 1);
        }
    }
    AirPlanes = std::move(ordered);
}

bool MapSaveData::MergeActive() const {
    bool any = false;
    for (const MapSavePlaneData& entry : AirPlanes) {
        if (entry.AirPlaneCount < kPlanesPerMerge) continue;
        // Ends the search even when a lower level could merge: with three airplanes each on levels
        // 2 and 9 the answer is false, though MergeMapAirPlane would still merge level 2.
        if (entry.AirPlaneLevel == kTopAirPlaneLevel) return false;
        any = true;
    }
    return any;
}

void MapSaveData::MergeMapAirPlane() {
    // The first entry with three airplanes in level order: the lowest such level, and among entries
    // of that level the earliest in the list.
    MapSavePlaneData* chosen = nullptr;
    for (MapSavePlaneData& entry : AirPlanes)
        if (entry.AirPlaneCount >= kPlanesPerMerge && (!chosen || entry.AirPlaneLevel < chosen->AirPlaneLevel))
            chosen = &entry;
    if (!chosen || chosen->AirPlaneLevel == kTopAirPlaneLevel) return;
    // A level read from a damaged file may be the largest number there is, which has no next.
    if (chosen->AirPlaneLevel == std::numeric_limits<int32_t>::max()) return;
    chosen->AirPlaneCount -= kPlanesPerMerge;
    // Three airplanes leave and one comes, hence two off the total: level 2 with 4 airplanes keeps
    // 1 and level 3 gains 1.
    MapTotalAirPlanesCount = SubtractSaturating(MapTotalAirPlanesCount, kPlanesPerMerge - 1);
    // Copied out because MergeControl replaces the list that chosen points into.
    const int32_t level = chosen->AirPlaneLevel;
    MergeControl(level, 0, level + 1, 1);
}

void MapSaveData::MergeControl(int32_t prevLevelPlane, int32_t /*prevLevelRemovePlaneCount*/, int32_t nextPlaneLevel,
                               int32_t nextLevelAddPlaneCount) {
    std::vector<MapSavePlaneData> ordered = OrderedByLevel();
    const bool hasNextLevel = std::any_of(ordered.begin(), ordered.end(), [&](const MapSavePlaneData& entry) {
        return entry.AirPlaneLevel == nextPlaneLevel;
    });
    if (hasNextLevel) {
        // The scan relies on the previous level being in the list and below the next one. It skips
        // past the first entry of the previous level, raises the first entry of the next level and
        // stops, so a duplicate entry is not raised too.
        bool passedPrevious = false;
        for (MapSavePlaneData& entry : ordered) {
            if (!passedPrevious) {
                passedPrevious = entry.AirPlaneLevel == prevLevelPlane;
                continue;
            }
            if (entry.AirPlaneLevel == nextPlaneLevel) {
                entry.AirPlaneCount = AddSaturating(entry.AirPlaneCount, nextLevelAddPlaneCount);
                break;
            }
        }
    } else {
        // Stands after any higher level until the next operation orders the list again.
        ordered.push_back({nextPlaneLevel, nextLevelAddPlaneCount});
    }
    AirPlanes = std::move(ordered);
}

}  // namespace Helpers::User
