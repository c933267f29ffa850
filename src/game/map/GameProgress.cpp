#include "game/map/GameProgress.h"

#include <algorithm>

#include "game/config/GameConstants.h"
#include "game/user/SaturatingMath.h"
#include "game/user/UserDataManager.h"

namespace Game::Map {

using Helpers::User::MapSaveData;
using Helpers::User::UserProgress;

Platform::Ref<GameProgress> GameProgress::_instance;

GameProgress::GameProgress(MapDataNameCreator mapNames, ZonePriceData zonePriceData)
    : MapNames(std::move(mapNames)), ZonePricedata(std::move(zonePriceData)) {}

void GameProgress::OnInject(Helpers::User::UserDataManager& udm) {
    _udm = &udm;
    _instance = HandleAs<GameProgress>();
    // Until this call the price table holds only what the constructor was given.
    ZonePricedata.FirstInitialize(Game::Config::GameConstants::values.MapZonePriceData);
}

const UserProgress& GameProgress::Progress() const {
    // Static because a reference to it is returned and must stay valid after the call.
    static const UserProgress kNobody = [] {
        UserProgress nobody;
        nobody.CurrentMapID = -1;
        return nobody;
    }();
    // Looked up on every call and not cached, so answers follow the current record.
    return _udm ? _udm->Progress : kNobody;
}

int32_t GameProgress::GetPurchasedDestinationCount(int32_t mapID) const {
    return GetPurchasedDestinationCount(Progress(), mapID);
}
int32_t GameProgress::GetMapAirPlaneAmount(int32_t mapID) const { return GetMapAirPlaneAmount(Progress(), mapID); }
int32_t GameProgress::GetAllMapsAirPlaneAmount() const { return GetAllMapsAirPlaneAmount(Progress()); }
int32_t GameProgress::GetAirPlaneHigherLevel() const { return GetAirPlaneHigherLevel(Progress()); }
int32_t GameProgress::GetAllMapsDestinationAmount() const { return GetAllMapsDestinationAmount(Progress()); }
int32_t GameProgress::GetMapZoneCount(int32_t mapID) const { return GetMapZoneCount(Progress(), mapID); }

namespace {

const MapSaveData* FirstRecordOf(const UserProgress& progress, int32_t mapID) {
    // If two records carry the same MapID, the earlier one wins.
    for (const MapSaveData& map : progress.MapSaveDatas)
        if (map.MapID == mapID) return &map;
    return nullptr;
}

}  // namespace

int32_t GameProgress::GetPurchasedDestinationCount(const UserProgress& progress, int32_t mapID) {
    // `mapID` is used as an index here, not compared with the records' MapID. With three records,
    // 0 to 2 are accepted, while 3 and -1 both answer -1.
    if (mapID < 0 || static_cast<size_t>(mapID) >= progress.MapSaveDatas.size()) return -1;
    return progress.MapSaveDatas[static_cast<size_t>(mapID)].PurchasedDestinationCount;
}

int32_t GameProgress::GetMapAirPlaneAmount(const UserProgress& progress, int32_t mapID) {
    const MapSaveData* map = FirstRecordOf(progress, mapID);
    return map ? map->MapTotalAirPlanesCount : 0;
}

int32_t GameProgress::GetAllMapsAirPlaneAmount(const UserProgress& progress) {
    // Adding 1,000 to a running sum of 2,147,483,000 gives 2,147,483,647, where plain signed
    // addition would overflow.
    int32_t sum = 0;
    for (const MapSaveData& map : progress.MapSaveDatas)
        sum = Helpers::User::AddSaturating(sum, map.MapTotalAirPlanesCount);
    return sum;
}

int32_t GameProgress::GetAirPlaneHigherLevel(const UserProgress& progress) {
    const MapSaveData* map = progress.CurrentMapData();
    // The empty check must come before front(), which is undefined on an empty list.
    if (!map || map->AirPlanes.empty()) return 0;
    // Starts from the first entry instead of zero, so the result is a level the list really holds:
    // 3, 7, 5 gives 7.
    int32_t highest = map->AirPlanes.front().AirPlaneLevel;
    for (const auto& entry : map->AirPlanes) highest = std::max(highest, entry.AirPlaneLevel);
    return highest;
}

int32_t GameProgress::GetAllMapsDestinationAmount(const UserProgress& progress) {
    // Every record counts towards the sum, even one whose MapID repeats, unlike the lookups that
    // stop at the first match.
    int32_t sum = 0;
    for (const MapSaveData& map : progress.MapSaveDatas)
        sum = Helpers::User::AddSaturating(sum, map.PurchasedDestinationCount);
    return sum;
}

int32_t GameProgress::GetMapZoneCount(const UserProgress& progress, int32_t mapID) {
    const MapSaveData* map = FirstRecordOf(progress, mapID);
    // The -1 keeps a map without a record apart from one whose zone is 0.
    return map ? map->CurrentMapZoneID : -1;
}

}  // namespace Game::Map
