#pragma once

#include <cstdint>

#include "game/map/MapDataNameCreator.h"
#include "game/map/ZonePriceData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Helpers::User {
class UserDataManager;
struct UserProgress;
}  // namespace Helpers::User

namespace Game::Map {

// Read-only questions about the map state in the player's record, and the tables behind the map
// (destination names, zone prices). The static forms answer for any record; the instance forms for
// the player's.
class GameProgress : public Platform::Component {
public:
    GameProgress(MapDataNameCreator mapNames, ZonePriceData zonePriceData);

    // The one instance, once it is wired; null before and after its scene.
    static GameProgress* Instance() { return _instance.Get(); }

    // Makes this the instance and takes the configured prices into the zone price table.
    void OnInject(Helpers::User::UserDataManager& udm);

    MapDataNameCreator MapNames;
    ZonePriceData ZonePricedata;

    // MapSaveDatas[mapID].PurchasedDestinationCount; -1 when the player does not own map mapID.
    int32_t GetPurchasedDestinationCount(int32_t mapID) const;
    // MapTotalAirPlanesCount of the first record of that map; 0 without one.
    int32_t GetMapAirPlaneAmount(int32_t mapID) const;
    int32_t GetAllMapsAirPlaneAmount() const;
    // The highest level with an entry on the current map (an emptied entry counts); 0 without one.
    int32_t GetAirPlaneHigherLevel() const;
    int32_t GetAllMapsDestinationAmount() const;
    // CurrentMapZoneID of the first record of that map; -1 when the map is not owned.
    int32_t GetMapZoneCount(int32_t mapID) const;

    static int32_t GetPurchasedDestinationCount(const Helpers::User::UserProgress& progress, int32_t mapID);
    static int32_t GetMapAirPlaneAmount(const Helpers::User::UserProgress& progress, int32_t mapID);
    // Sums stop at the largest count instead of wrapping round, whatever the record holds.
    static int32_t GetAllMapsAirPlaneAmount(const Helpers::User::UserProgress& progress);
    static int32_t GetAirPlaneHigherLevel(const Helpers::User::UserProgress& progress);
    static int32_t GetAllMapsDestinationAmount(const Helpers::User::UserProgress& progress);
    static int32_t GetMapZoneCount(const Helpers::User::UserProgress& progress, int32_t mapID);

private:
    static Platform::Ref<GameProgress> _instance;

    // Before wiring the questions answer as for a player who owns nothing.
    const Helpers::User::UserProgress& Progress() const;

    Helpers::User::UserDataManager* _udm = nullptr;
};

}  // namespace Game::Map
