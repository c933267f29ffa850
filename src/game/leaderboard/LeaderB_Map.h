#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
}
namespace Game::Map {
class Destination;
}

namespace Game::LeaderBoard {

// One map of the race scene, shown as the visited competitor has it: its unlocked zones, its bought
// destinations with their names and its airplanes.
class LeaderB_Map : public Platform::Component {
public:
    LeaderB_Map(int32_t mapID, Platform::Node& destinationsParent, Platform::Node& destinationLayerParent,
                Platform::Node& mapZoneLockLayerParent, Platform::Node& airPlaneParent, Platform::Node& lineParent);

    int32_t MapID = 0;

    void Initialize();
    void ChangeDestinationColor();
    // Two different bought destinations, drawn at random; none while fewer than two are bought.
    std::optional<std::array<Platform::Node*, 2>> GetAirPlanePosition();
    // A bought destination other than the one at `pos`; null when there is none.
    Platform::Node* GetAirPlanePosition(const Platform::Node& pos);
    // Stops every airplane of the map where it is.
    void Kill();

    const std::vector<Game::Map::Destination*>& MapDestinations() const { return _mapDestinations; }
    const std::vector<Game::Map::Destination*>& PurchasedMapDestinations() const { return _purchasedMapDestinations; }
    Platform::Node* AirPlaneParent() const { return _airPlaneParent.Get(); }
    // Zones shown locked, in zone order.
    std::vector<bool> LockedZones() const;

private:
    void SpawnAirPlanes();
    void DestinationColorControl(size_t siblingIndex, bool isPurchased);

    std::vector<Game::Map::Destination*> _mapDestinations;
    std::vector<Game::Map::Destination*> _purchasedMapDestinations;
    Platform::Ref<Platform::Node> _destinationsParent;
    Platform::Ref<Platform::Node> _mapZoneLockLayerParent;
    Platform::Ref<Platform::Node> _destinationLayerParent;
    Platform::Ref<Platform::Node> _airPlaneParent;
    Platform::Ref<Platform::Node> _lineParent;
};

}  // namespace Game::LeaderBoard
