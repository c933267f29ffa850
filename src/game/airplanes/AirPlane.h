#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/airplanes/AirPlaneDrawLine.h"
#include "game/airplanes/AirPlaneMerge.h"
#include "game/airplanes/AirPlaneMovement.h"
#include "game/airplanes/AirPlaneSkin.h"
#include "game/airplanes/FlightSystem.h"
#include "game/map/ScaleConfig.h"
#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Node;
}

namespace Game::AirPlanes {

class AirPlaneServices;

// One airplane on a map: it flies between the bought destinations of its map, earns coins at the
// end of every flight and shows the visual of its level. Made from "Game/AirPlane/AirPlane" (or
// "Game/AirPlane/AirPlaneSpecial" for the special jet), whose builder wires its parts.
//
// What its maker calls: SetMapID, Initialize (or SetTargetPath), Movement().FirstMovement with two
// different destinations, then SetLevel with the saved or bought level.
class AirPlane : public Platform::Component {
public:
    explicit AirPlane(std::shared_ptr<AirPlaneServices> services);
    ~AirPlane() override;

    // 0 for a newly bought airplane; it indexes the skins.
    int32_t Level = 0;
    // The map whose destinations it flies to.
    int32_t MapID = 0;

    // One-time wiring of the flight controller; later calls do nothing.
    void Initialize();
    void SetTargetPath(const std::array<Platform::Node*, 2>& poses);
    // With `isMerge` the level goes up by one (the given level is ignored); the skin follows.
    void SetLevel(int32_t level, bool isMerge);
    // The level alone; the visual stays as it is.
    void SetLevelForce(int32_t level) { Level = level; }
    void SetMapID(int32_t mapID) { MapID = mapID; }
    // Starts the special jet's tour, as a routine of this airplane.
    void SpecialJet();
    // Its part in a merge: the survivor with `isKill` clear and no target, each consumed airplane
    // with `isKill` set and the survivor's node.
    void Merge(bool isKill, Platform::Node* _target);
    // Connects the flight to the tap-to-speed events, without doubling up.
    void SubscribeEvent();
    void UnSubscribeEvent();

    // The animation moving the airplane now (its flight, or a merge move); may be unset or over.
    Platform::TweenHandle TweenerMovement() const { return _tweenerMovement; }
    void SetTweenerMovement(Platform::TweenHandle handle) { _tweenerMovement = handle; }

    bool IsInitialized() const { return _isInitialize; }
    // Its place in the scene's FlightSystem, from Initialize on.
    FlightSystem::Slot Flight() const { return _flight; }
    // Puts the airplane where its flight is this frame, if the flight loop has not yet done so.
    void SettleFlight();
    AirPlaneMovement& Movement() { return _movement; }
    const AirPlaneMovement& Movement() const { return _movement; }
    AirPlaneDrawLine& DrawLine() { return _drawLine; }
    const AirPlaneDrawLine& DrawLine() const { return _drawLine; }
    AirPlaneMerge& MergeBehaviour() { return _merge; }
    bool IsMerging() const { return _merge.IsMerging(); }
    // The level it has once its merge is over: the record's level for it.
    int32_t MergedLevel() const { return _merge.IsMerging() && !_merge.IsConsumed() ? Level + 1 : Level; }
    AirPlaneSkin& Skin() { return _skin; }
    const AirPlaneSkin& Skin() const { return _skin; }
    Game::Map::ScaleConfig& Scale() { return _scaleConfig; }
    AirPlaneServices& Services() const { return *_services; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Stops its flight's clock and gives back its place in the FlightSystem.
    void LetGoOfFlight();

    Platform::TweenHandle _tweenerMovement;
    bool _isInitialize = false;
    AirPlaneMovement _movement;
    AirPlaneDrawLine _drawLine;
    AirPlaneMerge _merge;
    AirPlaneSkin _skin;
    Game::Map::ScaleConfig _scaleConfig;

    std::shared_ptr<AirPlaneServices> _services;
    FlightSystem::Slot _flight = FlightSystem::kNoSlot;
    // The control the callbacks went to, so they leave the same one.
    Platform::Ref<Platform::Component> _subscribedControl;
};

}  // namespace Game::AirPlanes
