#pragma once

#include <array>
#include <cstdint>

#include "game/airplanes/AirPlaneDrawLine.h"
#include "game/airplanes/AirPlaneSkin.h"
#include "game/leaderboard/LeaderB_AirPlaneMovement.h"
#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Node;
}

namespace Game::LeaderBoard {

// One airplane of a visited competitor, flying for ever between that competitor's destinations.
class LeaderB_AirPlane : public Platform::Component {
public:
    int32_t Level() const { return _level; }
    int32_t MapID() const { return _mapID; }

    // The level's look; with `isMerge`, one level up from the present one.
    void SetLevel(int32_t level, bool isMerge);
    // The first flight, between two different destinations.
    void SetTargetPath(const std::array<Platform::Node*, 2>& poses);
    void SetMapID(int32_t mapID) { _mapID = mapID; }
    // Stops the flight where it is and takes its route line away.
    void Kill();
    // Once per airplane: its route line is a leaderboard line under `lineParent`.
    void EnsureInitialized(Platform::Node* lineParent);

    Platform::TweenHandle TweenerMovement() const { return _tweenerMovement; }
    void SetTweenerMovement(Platform::TweenHandle handle) { _tweenerMovement = handle; }
    LeaderB_AirPlaneMovement& Movement() { return _movement; }
    Game::AirPlanes::AirPlaneDrawLine& DrawLine() { return _drawLine; }
    Game::AirPlanes::AirPlaneSkin& Skin() { return _skin; }
    bool IsFlying() const;

protected:
    void LateUpdate() override;

private:
    int32_t _level = 0;
    int32_t _mapID = 0;
    Platform::TweenHandle _tweenerMovement;
    bool _isInitialize = false;
    LeaderB_AirPlaneMovement _movement;
    Game::AirPlanes::AirPlaneDrawLine _drawLine;
    Game::AirPlanes::AirPlaneSkin _skin;
};

}  // namespace Game::LeaderBoard
