/*
 * Turns a map's saved progress into zone overlays, lock buttons, destination markers, coloured
 * areas and airplanes. Initialize takes the save and sets up the zones, then the destinations and
 * airplanes if the map is owned; Purchased does that second part for a map bought during play. The
 * order matters: AllDestinationControl fills _mapDestinations, PurchasedDestinationControl picks
 * _purchasedMapDestinations out of it, and airplanes draw their routes from that second list.
 * Sibling index is the shared key: child i of the destinations parent gets state ID i and is
 * paired with child i of the areas parent.
 */
#include "game/map/Map.h"

#include <algorithm>

#include "framework/pooling/ResourcesManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/map/Destination.h"
#include "game/map/GameProgress.h"
#include "game/map/MapCameraCuts.h"
#include "game/map/MapColors.h"
#include "game/map/MapManager.h"
#include "game/map/ZoneLockButton.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Game::Map {

using Helpers::User::MapSavePlaneData;

namespace {

std::string DestinationName(int32_t mapID, int32_t stateID) {
    const GameProgress* progress = GameProgress::Instance();
    return progress ? progress->MapNames.GetName(mapID, stateID) : std::string();
}

}  // namespace

// Keeps handles instead of references, so later methods ask Get() at the time of use rather than
// assume that the nodes still exist. _udm stays null until Initialize.
Map::Map(int32_t mapID, Platform::Node& destinationsParent, Platform::Node& destinationLayerParent,
         Platform::Node& mapZoneLockLayerParent, Platform::Node& airPlaneParent)
    : MapID(mapID),
      _destinationsParent(destinationsParent.Handle()),
      _destinationLayerParent(destinationLayerParent.Handle()),
      _mapZoneLockLayerParent(mapZoneLockLayerParent.Handle()),
      _airPlaneParent(airPlaneParent.Handle()) {}

void Map::Initialize(Helpers::User::UserDataManager& userDataManager) {
    _udm = &userDataManager;
    ZoneColorControl();
    // An unowned map stops after its zones, and its destination lists stay empty until Purchased
    // runs.
    if (IsOwned()) {
        AllDestinationControl();
        PurchasedDestinationControl();
        FirstSpawnAirPlane();
    }
}

// Maps are owned in ID order: with CurrentMapID 2, maps 0, 1 and 2 are owned and map 3 is not.
// Before Initialize no map counts as owned.
bool Map::IsOwned() const { return _udm && _udm->Progress.CurrentMapID >= MapID; }

bool Map::IsCurrentMap() const { return _udm && _udm->Progress.CurrentMapID == MapID; }

// Initialize must have run before this, because it supplies the save and makes the lock buttons.
// The save must also name this map as current by now: ZoneControl sets the destination cap for the
// current map alone.
void Map::Purchased() {
    if (Platform::Node* zones = _mapZoneLockLayerParent.Get(); zones && zones->ChildCount() > 0) {
        Platform::Node& firstZone = zones->Child(0);
        if (firstZone.ChildCount() > 0) MapCameraCuts::OpenNewMap(firstZone.Child(0));
    }
    PurchasedZoneControl();
    AllDestinationControl();
    PurchasedDestinationControl();
    FirstSpawnAirPlane();
}

void Map::ZoneColorControl() { ZoneControl(true); }

void Map::PurchasedZoneControl() { ZoneControl(false); }

// Takes the sibling index as zone ID and GetMapZoneCount as the highest open ID, not as a size:
// with 1, zones 0 and 1 are open and zone 2 is the first locked one. makeLockButtons is true for
// the first setup and false after a purchase, when the buttons already exist.
void Map::ZoneControl(bool makeLockButtons) {
    Platform::Node* zones = _mapZoneLockLayerParent.Get();
    if (!zones || !_udm) return;
    const int32_t openZones = GameProgress::GetMapZoneCount(_udm->Progress, MapID);
    const GameProgress* progress = GameProgress::Instance();
    bool firstLocked = true;
    for (size_t z = 0; z < zones->ChildCount(); ++z) {
        Platform::Node& zone = zones->Child(z);
        const int32_t zoneID = static_cast<int32_t>(z);
        Platform::FilledPolygon* sprite = ZoneSprite(zone);
        if (makeLockButtons && zone.ChildCount() > 0) {
            // The setup lambda captures loop variables by reference, so it has to run before this
            // call returns. The cap lookup further down expects the new button as child 1.
            Helpers::Pooling::ResourcesManager::GetZoneLockButton(
                GetEngine(), &zone, zone.Child(0), [&](Platform::Node& button) {
                    auto* lock = button.GetComponent<ZoneLockButton>();
                    if (!lock) return;
                    const ZonePriceData noPrices;
                    lock->Initialize(*_udm, MapID, zoneID, progress ? progress->ZonePricedata : noPrices,
                                     sprite ? sprite->HandleAs<Platform::FilledPolygon>() : nullptr);
                });
        }
        if (zoneID <= openZones) {
            if (sprite) sprite->color = MapColors::GetZoneColor(true);
            // A zone opened while playing keeps no lock; the start of the scene's own buttons hide themselves.
            if (!makeLockButtons && zone.ChildCount() > 1) zone.Child(1).Destroy();
            continue;
        }
        // The nearest locked zone decides how many destinations the manager allows. Later locked
        // zones, and maps other than the current one, must not overwrite that cap.
        if (firstLocked && IsCurrentMap()) {
            if (zone.ChildCount() > 1)
                if (const auto* lock = zone.Child(1).GetComponent<ZoneLockButton>())
                    if (MapManager* manager = MapManager::Instance())
                        manager->SetDestinationCap(lock->RequiredDestinationCount());
        }
        firstLocked = false;
        if (sprite) sprite->color = MapColors::GetZoneColor(false);
    }
}

// Appends without clearing, so it may run once per map: from Initialize if the map is already
// owned, otherwise from Purchased. A second run would list each destination twice.
void Map::AllDestinationControl() {
    Platform::Node* parent = _destinationsParent.Get();
    if (!parent) return;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (auto* destination = parent->Child(i).GetComponent<Destination>()) _mapDestinations.push_back(destination);
}

// Splits the destinations by the saved count, which is used as the highest bought ID: with 2, IDs
// 0, 1 and 2 are bought and 3 is locked. Without a save the limit is -1, so every destination is
// locked. The list is rebuilt from empty, so repeated calls add no duplicates.
void Map::PurchasedDestinationControl() {
    _purchasedMapDestinations.clear();
    const int32_t purchased = _udm ? GameProgress::GetPurchasedDestinationCount(_udm->Progress, MapID) : -1;
    for (Destination* destination : _mapDestinations) {
        // The index comes from the node and not from the place in the list, so it still matches
        // the area when a sibling without a Destination was skipped.
        const size_t childIndex = destination->GetNode().SiblingIndex();
        const auto stateID = static_cast<int32_t>(childIndex);
        destination->SetStateID(stateID);
        destination->SetUserData(_udm);
        const std::string name = DestinationName(MapID, stateID);
        if (stateID > purchased) {
            destination->Set(true, name, false);
            DestinationColorControl(childIndex, false);
        } else {
            _purchasedMapDestinations.push_back(destination);
            destination->Set(false, name, false);
            DestinationColorControl(childIndex, true);
        }
    }
}

// Finds the new destination by the ID that the save now reports as highest. If the save went from
// 2 to 3, the destination with state ID 3 is shown. Called before the save is updated, it would
// find the last bought destination and append it again. State IDs must have been assigned by
// PurchasedDestinationControl.
void Map::PurchaseDestination() {
    if (!_udm) return;
    const int32_t next = GameProgress::GetPurchasedDestinationCount(_udm->Progress, MapID);
    Destination* found = nullptr;
    for (Destination* destination : _mapDestinations)
        if (destination->StateID() == next) {
            found = destination;
            break;
        }
    if (!found) return;
    _purchasedMapDestinations.push_back(found);
    found->Set(false, DestinationName(MapID, next), true);
    MapCameraCuts::FollowNewDestination(found->GetNode());
    if (Platform::FilledPolygon* area = AreaAt(found->GetNode().SiblingIndex()))
        StartRoutine(AreaColorRoutine(area->HandleAs<Platform::FilledPolygon>()));
}

// Fades a newly bought area to its bought colour. The hold starts together with the tween, not
// after it: the fade runs from 1.5 to 2 seconds, and the area's tweens are killed at 6.5. The area
// is passed as a Ref and looked up again after each wait, because it may be destroyed in between.
Platform::Routine Map::AreaColorRoutine(Platform::Ref<Platform::FilledPolygon> area) {
    co_await Platform::WaitSeconds{kAreaColorDelay};
    if (Platform::FilledPolygon* alive = area.Get()) {
        const Platform::Color to = MapColors::GetDestinationColor(true);
        // The lambdas hold a raw pointer, which is why the tween is also given the area's life.
        GetEngine()
            .tweens()
            .Color(
                area.Life(),
                [alive] { return glm::vec4(alive->color.r, alive->color.g, alive->color.b, alive->color.a); },
                [alive](const glm::vec4& c) {
                    alive->color = {c.r, c.g, c.b, c.a};
                },
                glm::vec4(to.r, to.g, to.b, to.a), kAreaColorDuration)
            .SetEase(Platform::Ease::Linear);
    }
    co_await Platform::WaitSeconds{kAreaColorHold};
    if (Platform::FilledPolygon* alive = area.Get()) GetEngine().tweens().KillTarget(*alive);
}

void Map::DestinationChangePin(bool isChanged) {
    for (Destination* destination : _purchasedMapDestinations) destination->ChangedGoldPin(isChanged);
}

// Works from area indices instead of _mapDestinations, so it also recolours a map whose
// destination list is still empty.
void Map::ChangeDestinationColor() {
    if (const Platform::Node* areas = _destinationLayerParent.Get()) {
        const int32_t purchased = _udm ? GameProgress::GetPurchasedDestinationCount(_udm->Progress, MapID) : -1;
        for (size_t i = 0; i < areas->ChildCount(); ++i)
            DestinationColorControl(i, static_cast<int32_t>(i) <= purchased);
    }
    if (const Platform::Node* zones = _mapZoneLockLayerParent.Get()) {
        // An alpha of exactly 0 marks an open zone, because ZoneControl gives those
        // kOpenZoneColor. They are skipped, or they would look locked again. This relies on the
        // locked colour having a non-zero alpha.
        for (size_t z = 0; z < zones->ChildCount(); ++z)
            if (Platform::FilledPolygon* sprite = ZoneSprite(zones->Child(z)); sprite && sprite->color.a != 0.0f)
                sprite->color = MapColors::GetZoneColor(false);
    }
}

void Map::DestinationColorControl(size_t siblingIndex, bool isPurchased) {
    if (Platform::FilledPolygon* area = AreaAt(siblingIndex)) area->color = MapColors::GetDestinationColor(isPurchased);
}

// Null stands for a missing parent, an index past the end or a node without a FilledPolygon, so
// callers must test the result.
Platform::FilledPolygon* Map::AreaAt(size_t siblingIndex) const {
    const Platform::Node* areas = _destinationLayerParent.Get();
    if (!areas || siblingIndex >= areas->ChildCount()) return nullptr;
    return areas->Child(siblingIndex).GetComponent<Platform::FilledPolygon>();
}

Platform::FilledPolygon* Map::ZoneSprite(Platform::Node& zone) { return zone.GetComponent<Platform::FilledPolygon>(); }

// Recreates the saved airplanes entry by entry: a level of 3 with a count of 2 makes two level 3
// airplanes, without the merge effect. The bought destinations must be listed first, or
// MakeAirPlane returns without making any.
void Map::FirstSpawnAirPlane() {
    if (!_udm || MapID < 0 || static_cast<size_t>(MapID) >= _udm->Progress.MapSaveDatas.size()) return;
    // A copy: making an airplane may reach code that books into the record.
    const std::vector<MapSavePlaneData> entries = _udm->Progress.MapSaveDatas[static_cast<size_t>(MapID)].AirPlanes;
    for (const MapSavePlaneData& entry : entries)
        for (int32_t i = 0; i < entry.AirPlaneCount; ++i) MakeAirPlane(entry.AirPlaneLevel, false);
}

void Map::SpawnAirPlane(int32_t level, bool isParticle) {
    const Platform::Node* parent = _airPlaneParent.Get();
    if (!_udm || !parent) return;
    // Signed arithmetic lets the difference go below zero: 5 saved and 4 shown makes one airplane,
    // while 4 saved and 5 shown gives -1 and the loop does not run. It is computed once, before
    // new children change the count.
    const int64_t missing = static_cast<int64_t>(GameProgress::GetMapAirPlaneAmount(_udm->Progress, MapID)) -
                            static_cast<int64_t>(parent->ChildCount());
    for (int64_t i = 0; i < missing; ++i) MakeAirPlane(level, isParticle);
}

void Map::MakeAirPlane(int32_t level, bool isParticle) {
    // Without two bought destinations an airplane would have nowhere to fly.
    if (_purchasedMapDestinations.size() < 2) return;
    Platform::Node* node = Helpers::Pooling::ResourcesManager::GetAirPlane(GetEngine(), _airPlaneParent.Get());
    if (!node) return;
    if (auto* airPlane = node->GetComponent<Game::AirPlanes::AirPlane>()) {
        airPlane->SetMapID(MapID);
        // Holds a value here, because the size check at the top rules out the one case in which
        // the draw returns nothing.
        const std::optional<std::array<Platform::Node*, 2>> poses = GetAirPlanePosition();
        airPlane->Initialize();
        airPlane->Movement().FirstMovement(*poses);
        if (isParticle) Helpers::Pooling::ResourcesManager::GetAirPlaneMergeFX(GetEngine(), node, true);
        airPlane->SetLevel(level, false);
    }
}

std::optional<std::array<Platform::Node*, 2>> Map::GetAirPlanePosition() {
    return DrawTwoDestinations(_purchasedMapDestinations, GetEngine().random());
}

Platform::Node* Map::GetAirPlanePosition(const Platform::Node& pos) {
    return DrawOtherDestination(_purchasedMapDestinations, pos, GetEngine().random());
}

// Draws a, then redraws b until it is a different pointer. The list must therefore hold at least
// two distinct destinations; two entries for the same one would pass the size check and never end
// the loop.
std::optional<std::array<Platform::Node*, 2>> Map::DrawTwoDestinations(const std::vector<Destination*>& bought,
                                                                       Platform::Random& random) {
    const auto count = static_cast<int>(bought.size());
    if (count < 2) return std::nullopt;
    Destination* a = bought[static_cast<size_t>(random.Range(0, count))];
    Destination* b = a;
    while (b == a) b = bought[static_cast<size_t>(random.Range(0, count))];
    return std::array<Platform::Node*, 2>{&a->GetNode(), &b->GetNode()};
}

// Compares state IDs rather than pointers, since pos is just a node. If pos carries no
// Destination, any bought one will do.
Platform::Node* Map::DrawOtherDestination(const std::vector<Destination*>& bought, const Platform::Node& pos,
                                          Platform::Random& random) {
    const auto* at = pos.GetComponent<Destination>();
    const bool hasOther = std::any_of(bought.begin(), bought.end(),
                                      [&](const Destination* d) { return !at || d->StateID() != at->StateID(); });
    // Must come before the loop, which ends only when a different destination is drawn. It also
    // covers an empty list, so the range below is never empty.
    if (!hasOther) return nullptr;
    const auto count = static_cast<int>(bought.size());
    for (;;) {
        Destination* candidate = bought[static_cast<size_t>(random.Range(0, count))];
        if (!at || candidate->StateID() != at->StateID()) return &candidate->GetNode();
    }
}

}  // namespace Game::Map
