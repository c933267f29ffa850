/*
 * Holds the records of the competitor on show and passes requests on to the maps. Awake publishes
 * the instance, and Start then copies the records and initializes the maps, which read those
 * records back through that instance. Before Start the public record list is empty, so lookups
 * find nothing.
 */
#include "game/leaderboard/LeaderB_Manager.h"

#include "game/leaderboard/LeaderB_AirPlane.h"
#include "game/leaderboard/LeaderB_Map.h"
#include "platform/core/Node.h"

namespace Game::LeaderBoard {

Platform::Ref<LeaderB_Manager> LeaderB_Manager::_instance;

LeaderB_Manager::LeaderB_Manager(std::vector<LeaderB_Map*> maps, Game::Map::MapDataNameCreator mapNames,
                                 std::vector<Helpers::User::MapSaveData> records)
    : MapNames(std::move(mapNames)), _maps(std::move(maps)), _records(std::move(records)) {}

void LeaderB_Manager::Awake() { _instance = HandleAs<LeaderB_Manager>(); }

void LeaderB_Manager::OnDestroy() {
    // Clears the handle only if it still points here, so a manager that has since taken the place
    // is not wiped out.
    if (_instance.Get() == this) _instance = nullptr;
}

void LeaderB_Manager::Start() {
    MapSaveData = _records;
    // Two records give 1 and none gives -1. This has to be set before the loop, since a map with a
    // higher ID skips its destinations and airplanes.
    CurrentMapID = static_cast<int32_t>(MapSaveData.size()) - 1;
    for (LeaderB_Map* map : _maps) map->Initialize();
}

// Searches by the MapID in the record, whereas RecordAt takes the ID as a position in the list.
// The two agree as long as the records lie in MapID order from 0.
int32_t LeaderB_Manager::GetMapZoneCount(int32_t mapID) const {
    for (const Helpers::User::MapSaveData& record : MapSaveData)
        if (record.MapID == mapID) return record.CurrentMapZoneID;
    return -1;
}

const Helpers::User::MapSaveData* LeaderB_Manager::RecordAt(int32_t mapID) const {
    if (mapID < 0 || mapID >= static_cast<int32_t>(MapSaveData.size())) return nullptr;
    return &MapSaveData[static_cast<size_t>(mapID)];
}

int32_t LeaderB_Manager::GetPurchasedDestinationCount(int32_t mapID) const {
    const Helpers::User::MapSaveData* record = RecordAt(mapID);
    return record ? record->PurchasedDestinationCount : -1;
}

Platform::Node* LeaderB_Manager::GetAirPlanePosition(const Platform::Node& pos, int32_t mapID) {
    for (LeaderB_Map* map : _maps)
        if (map->MapID == mapID) return map->GetAirPlanePosition(pos);
    return nullptr;
}

void LeaderB_Manager::ChangeDestinationColor() {
    for (LeaderB_Map* map : _maps) map->ChangeDestinationColor();
}

void LeaderB_Manager::Kill() {
    for (LeaderB_Map* map : _maps) map->Kill();
}

int32_t LeaderB_Manager::FlyingAirPlanes() const {
    int32_t flying = 0;
    for (const LeaderB_Map* map : _maps) {
        // Counts over the child nodes, so children without an airplane component are passed over.
        const Platform::Node* parent = map->AirPlaneParent();
        if (!parent) continue;
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (const auto* airPlane = parent->Child(i).GetComponent<LeaderB_AirPlane>();
                airPlane && airPlane->IsFlying())
                ++flying;
    }
    return flying;
}

}  // namespace Game::LeaderBoard
