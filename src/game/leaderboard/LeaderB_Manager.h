#pragma once

#include <cstdint>
#include <vector>

#include "game/map/MapDataNameCreator.h"
#include "game/user/MapSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
}

namespace Game::LeaderBoard {

class LeaderB_Map;

// The race scene's keeper of the visited competitor's records: it fills the maps on the first
// frame and answers what they ask of the records.
class LeaderB_Manager : public Platform::Component {
public:
    LeaderB_Manager(std::vector<LeaderB_Map*> maps, Game::Map::MapDataNameCreator mapNames,
                    std::vector<Helpers::User::MapSaveData> records);

    static LeaderB_Manager* Instance() { return _instance.Get(); }

    int32_t CurrentMapID = -1;
    Game::Map::MapDataNameCreator MapNames;
    std::vector<Helpers::User::MapSaveData> MapSaveData;

    // CurrentMapZoneID of the first record of that map; -1 without one.
    int32_t GetMapZoneCount(int32_t mapID) const;
    // PurchasedDestinationCount of the record at that index; -1 without one.
    int32_t GetPurchasedDestinationCount(int32_t mapID) const;
    const Helpers::User::MapSaveData* RecordAt(int32_t mapID) const;
    // A bought destination of that map other than `pos`.
    Platform::Node* GetAirPlanePosition(const Platform::Node& pos, int32_t mapID);
    void ChangeDestinationColor();
    // Stops every racing airplane.
    void Kill();

    const std::vector<LeaderB_Map*>& Maps() const { return _maps; }
    int32_t FlyingAirPlanes() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Ref<LeaderB_Manager> _instance;

    std::vector<LeaderB_Map*> _maps;
    std::vector<Helpers::User::MapSaveData> _records;
};

}  // namespace Game::LeaderBoard
