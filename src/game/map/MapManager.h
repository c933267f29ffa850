#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::Map {

class Destination;
class Map;

// The play scene's maps: builds each from the save when the scene starts and passes the player's
// purchases to the current map (the one whose MapID is UserProgress.CurrentMapID).
class MapManager : public Platform::Component {
public:
    // The maps in the order they are built; the play scene's builder makes them.
    explicit MapManager(std::vector<Map*> maps);

    // The one map manager, once it is wired; null before and after its scene.
    static MapManager* Instance() { return _instance.Get(); }

    // Makes this the instance; the maps are built from udm's record when the manager wakes.
    void OnInject(Helpers::User::UserDataManager& udm);

    // Initialize on every map, in list order.
    void DestinationPurchasedControl();
    void PurchasedMap(int32_t mapID);
    void PurchaseDestination();
    void DestinationChangePin(bool isChanged);
    // A copy of the current map's bought destinations; empty when no map is current.
    std::vector<Destination*> GetPurchasedDestinations() const;
    void ChangeDestinationColor();
    void SpawnAirPlane(int32_t level, bool isParticle);
    // The current map's airplane container, or null.
    Platform::Node* GetAirPlaneParent() const;
    // A bought destination of map `airPlaneMapID` other than the one at `pos`; null when that map
    // does not exist or has no other.
    Platform::Node* GetAirPlanePosition(const Platform::Node& pos, int32_t airPlaneMapID) const;

    // How many destinations the destination button may sell before the current map's next zone
    // is opened: the required count of that zone.
    int32_t DestinationCap() const { return _requiredDestinationCount; }
    void SetDestinationCap(int32_t count) { _requiredDestinationCount = count; }

    // The first map with that MapID, or null.
    Map* FindMap(int32_t mapID) const;
    // The current map, or null.
    Map* CurrentMap() const;
    std::vector<Map*> Maps() const;

protected:
    void Awake() override;

private:
    static Platform::Ref<MapManager> _instance;

    std::vector<Platform::Ref<Map>> _maps;
    Helpers::User::UserDataManager* _udm = nullptr;
    int32_t _requiredDestinationCount = 0;
};

}  // namespace Game::Map
