/*
 * Dresses one map of the race scene to match a competitor's record. Initialize colours the zones,
 * splits the destinations into bought and locked, and then spawns the recorded airplanes, which
 * draw their ends from the bought list. The manager must already be published and hold its
 * records, or there is nothing to read. Later calls repaint the map, pick new ends for landed
 * airplanes or stop them.
 */
#include "game/leaderboard/LeaderB_Map.h"

#include "game/leaderboard/LeaderB_AirPlane.h"
#include "game/leaderboard/LeaderB_Manager.h"
#include "game/leaderboard/LeaderB_MapColors.h"
#include "game/leaderboard/ResourcesLeaderBoard.h"
#include "game/map/Destination.h"
#include "game/map/Map.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/render/FilledPolygon.h"

namespace Game::LeaderBoard {

namespace {

// Null for a zone without a polygon, so callers test the result.
Platform::FilledPolygon* ZoneSprite(Platform::Node& zone) { return zone.GetComponent<Platform::FilledPolygon>(); }

}  // namespace

// The five nodes share one type, so arguments in the wrong order still compile; the destination
// layer comes second, before the zone locks.
LeaderB_Map::LeaderB_Map(int32_t mapID, Platform::Node& destinationsParent, Platform::Node& destinationLayerParent,
                         Platform::Node& mapZoneLockLayerParent, Platform::Node& airPlaneParent,
                         Platform::Node& lineParent)
    : MapID(mapID),
      _destinationsParent(destinationsParent.Handle()),
      _mapZoneLockLayerParent(mapZoneLockLayerParent.Handle()),
      _destinationLayerParent(destinationLayerParent.Handle()),
      _airPlaneParent(airPlaneParent.Handle()),
      _lineParent(lineParent.Handle()) {}

void LeaderB_Map::Initialize() {
    LeaderB_Manager* manager = LeaderB_Manager::Instance();
    if (!manager) return;
    if (Platform::Node* zones = _mapZoneLockLayerParent.Get()) {
        const int32_t zoneCount = manager->GetMapZoneCount(MapID);
        for (size_t i = 0; i < zones->ChildCount(); ++i) {
            Platform::Node& zone = zones->Child(i);
            Platform::FilledPolygon* sprite = ZoneSprite(zone);
            // The record names the highest open zone, not a number of zones: 1 opens children 0
            // and 1. Without a record the value is -1 and no zone opens; the cast matters here, as
            // an unsigned comparison would turn -1 into a huge number and open them all.
            if (static_cast<int32_t>(i) <= zoneCount) {
                // The scene's zones stand open until a record says otherwise.
                if (sprite) sprite->color = LeaderB_MapColors::GetZoneColor(true);
                continue;
            }
            if (zone.ChildCount() > 0) ResourcesLeaderBoard::GetLeaderZoneLock(GetEngine(), zone, zone.Child(0));
            if (sprite) sprite->color = LeaderB_MapColors::GetZoneColor(false);
        }
    }
    // Comes after the zones, so a map the competitor has not reached still shows its locks but
    // gets no destinations or airplanes.
    if (manager->CurrentMapID < MapID) return;

    // Emptied first, so that another call does not list destinations twice.
    _mapDestinations.clear();
    _purchasedMapDestinations.clear();
    Platform::Node* destinations = _destinationsParent.Get();
    if (!destinations) return;
    for (size_t i = 0; i < destinations->ChildCount(); ++i)
        if (auto* destination = destinations->Child(i).GetComponent<Game::Map::Destination>())
            _mapDestinations.push_back(destination);
    const int32_t purchased = manager->GetPurchasedDestinationCount(MapID);
    for (size_t i = 0; i < _mapDestinations.size(); ++i) {
        Game::Map::Destination* destination = _mapDestinations[i];
        // The sibling index can differ from `i` when a child has no Destination. The name and the
        // coloured area go by the sibling index, the purchase test by `i`.
        const auto stateID = static_cast<int32_t>(destination->GetNode().SiblingIndex());
        destination->SetStateID(stateID);
        const std::string name = manager->MapNames.GetName(MapID, stateID);
        // A count of 3 leaves indices 0 to 3 bought, which is four destinations; a missing record
        // gives -1 and locks them all.
        if (purchased < static_cast<int32_t>(i)) {
            destination->Set(true, name, false);
            DestinationColorControl(static_cast<size_t>(stateID), false);
        } else {
            _purchasedMapDestinations.push_back(destination);
            destination->Set(false, name, false);
            DestinationColorControl(static_cast<size_t>(stateID), true);
        }
    }
    // Has to follow the loop, since the flights are drawn from the bought list it fills.
    SpawnAirPlanes();
}

void LeaderB_Map::SpawnAirPlanes() {
    const LeaderB_Manager* manager = LeaderB_Manager::Instance();
    const Helpers::User::MapSaveData* record = manager ? manager->RecordAt(MapID) : nullptr;
    Platform::Node* parent = _airPlaneParent.Get();
    if (!record || !parent) return;
    for (const Helpers::User::MapSavePlaneData& group : record->AirPlanes) {
        // A group stands for several airplanes of one level, and each of them gets its own pair of
        // destinations.
        for (int32_t i = 0; i < group.AirPlaneCount; ++i) {
            const auto poses = GetAirPlanePosition();
            // A record with fewer than two bought destinations has nowhere to fly.
            if (!poses) return;
            LeaderB_AirPlane* airPlane = ResourcesLeaderBoard::GetAirPlane(GetEngine(), *parent);
            if (!airPlane) return;
            // Set before the path, because a flight passes this ID to the manager when it asks for
            // an end.
            airPlane->SetMapID(MapID);
            airPlane->EnsureInitialized(_lineParent.Get());
            airPlane->SetTargetPath(*poses);
            airPlane->SetLevel(group.AirPlaneLevel, false);
        }
    }
}

void LeaderB_Map::DestinationColorControl(size_t siblingIndex, bool isPurchased) {
    Platform::Node* areas = _destinationLayerParent.Get();
    // Areas are matched to destinations by position, so both parents must keep the same child
    // order. The check also stops a negative state ID, which turns into a very large index.
    if (!areas || siblingIndex >= areas->ChildCount()) return;
    if (auto* area = areas->Child(siblingIndex).GetComponent<Platform::FilledPolygon>())
        area->color = LeaderB_MapColors::GetDestinationColor(isPurchased);
}

void LeaderB_Map::ChangeDestinationColor() {
    // Uses the lock state kept in the destinations rather than the records, so it needs an earlier
    // Initialize to have filled the list.
    for (const Game::Map::Destination* destination : _mapDestinations)
        DestinationColorControl(static_cast<size_t>(destination->StateID()), !destination->IsLocked());
    // Alpha alone tells the zones apart: one with zero alpha counts as open and keeps its colour,
    // any other is painted as locked.
    if (Platform::Node* zones = _mapZoneLockLayerParent.Get())
        for (size_t i = 0; i < zones->ChildCount(); ++i)
            if (Platform::FilledPolygon* sprite = ZoneSprite(zones->Child(i)); sprite && sprite->color.a != 0.0f)
                sprite->color = LeaderB_MapColors::GetZoneColor(false);
}

std::optional<std::array<Platform::Node*, 2>> LeaderB_Map::GetAirPlanePosition() {
    return Game::Map::Map::DrawTwoDestinations(_purchasedMapDestinations, GetEngine().random());
}

Platform::Node* LeaderB_Map::GetAirPlanePosition(const Platform::Node& pos) {
    return Game::Map::Map::DrawOtherDestination(_purchasedMapDestinations, pos, GetEngine().random());
}

void LeaderB_Map::Kill() {
    Platform::Node* parent = _airPlaneParent.Get();
    if (!parent) return;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (auto* airPlane = parent->Child(i).GetComponent<LeaderB_AirPlane>()) airPlane->Kill();
}

// Gives one entry per zone in child order, read from the colours and not from the record. A zone
// without a polygon is reported as not locked, and a missing parent gives an empty list.
std::vector<bool> LeaderB_Map::LockedZones() const {
    std::vector<bool> locked;
    if (Platform::Node* zones = _mapZoneLockLayerParent.Get())
        for (size_t i = 0; i < zones->ChildCount(); ++i) {
            const Platform::FilledPolygon* sprite = zones->Child(i).GetComponent<Platform::FilledPolygon>();
            locked.push_back(sprite && sprite->color.a != 0.0f);
        }
    return locked;
}

}  // namespace Game::LeaderBoard
