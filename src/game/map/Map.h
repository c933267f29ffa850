#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/FilledPolygon.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Node;
class Random;
}  // namespace Platform
namespace Helpers::User {
class UserDataManager;
}

namespace Game::Map {

class Destination;

// One country of the game with its zones, destinations and airplanes. A map the player does not
// own keeps its zones locked and shows no bought destination and no airplane until it is bought.
//
// Its four parents: the destinations (one node with a Destination each, in purchase order), their
// coloured areas (one FilledPolygon node each, in the same order), the zones (one node each with
// its lock overlay; child 0 is its anchor, child 1 its lock button once made) and the airplanes.
class Map : public Platform::Component {
public:
    // Open zones are this colour: white and fully transparent, so only locked ones show.
    static constexpr Platform::Color kOpenZoneColor{1.0f, 1.0f, 1.0f, 0.0f};
    // A bought destination's area turns to the bought colour once the camera has arrived.
    static constexpr float kAreaColorDelay = 1.5f;
    static constexpr float kAreaColorDuration = 0.5f;
    static constexpr float kAreaColorHold = 5.0f;

    Map(int32_t mapID, Platform::Node& destinationsParent, Platform::Node& destinationLayerParent,
        Platform::Node& mapZoneLockLayerParent, Platform::Node& airPlaneParent);

    int32_t MapID = 0;

    // Builds the map's state from the save: zones on every map, destinations and airplanes on
    // owned maps.
    void Initialize(Helpers::User::UserDataManager& userDataManager);
    // The map was just bought: the camera opens over it, its zones, destinations and first airplane show.
    void Purchased();
    void PurchasedZoneControl();
    void ZoneColorControl();
    void AllDestinationControl();
    void PurchasedDestinationControl();
    // Shows the destination the save has just booked as bought (after UserDataManager::DestinationEarned).
    void PurchaseDestination();
    void DestinationChangePin(bool isChanged);
    // Recolours areas and locked zones in the current colour mode.
    void ChangeDestinationColor();
    void DestinationColorControl(size_t siblingIndex, bool isPurchased);
    void FirstSpawnAirPlane();
    // Makes the airplanes the save holds beyond those shown (normally the one just bought).
    void SpawnAirPlane(int32_t level, bool isParticle);
    // Two different bought destinations' nodes, drawn at random; none while fewer than two are bought.
    std::optional<std::array<Platform::Node*, 2>> GetAirPlanePosition();
    // A bought destination's node other than the destination at `pos`, drawn at random; null when
    // there is no other.
    Platform::Node* GetAirPlanePosition(const Platform::Node& pos);
    // The same draws over any list of bought destinations (the race scene's maps share them).
    static std::optional<std::array<Platform::Node*, 2>> DrawTwoDestinations(const std::vector<Destination*>& bought,
                                                                             Platform::Random& random);
    static Platform::Node* DrawOtherDestination(const std::vector<Destination*>& bought, const Platform::Node& pos,
                                                Platform::Random& random);

    // Every destination, in purchase order; filled once the map is owned.
    const std::vector<Destination*>& MapDestinations() const { return _mapDestinations; }
    // The bought destinations, in purchase order.
    const std::vector<Destination*>& PurchasedMapDestinations() const { return _purchasedMapDestinations; }
    Platform::Node* DestinationsParent() const { return _destinationsParent.Get(); }
    Platform::Node* DestinationLayerParent() const { return _destinationLayerParent.Get(); }
    Platform::Node* MapZoneLockLayerParent() const { return _mapZoneLockLayerParent.Get(); }
    // The container of this map's airplanes.
    Platform::Node* AirPlaneParent() const { return _airPlaneParent.Get(); }
    // Whether the player owns this map (its MapID is at most the current one).
    bool IsOwned() const;

private:
    void ZoneControl(bool makeLockButtons);
    bool IsCurrentMap() const;
    Platform::FilledPolygon* AreaAt(size_t siblingIndex) const;
    static Platform::FilledPolygon* ZoneSprite(Platform::Node& zone);
    void MakeAirPlane(int32_t level, bool isParticle);
    Platform::Routine AreaColorRoutine(Platform::Ref<Platform::FilledPolygon> area);

    std::vector<Destination*> _mapDestinations;
    std::vector<Destination*> _purchasedMapDestinations;
    Platform::Ref<Platform::Node> _destinationsParent;
    Platform::Ref<Platform::Node> _destinationLayerParent;
    Platform::Ref<Platform::Node> _mapZoneLockLayerParent;
    Platform::Ref<Platform::Node> _airPlaneParent;
    Helpers::User::UserDataManager* _udm = nullptr;
};

}  // namespace Game::Map
