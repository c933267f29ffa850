#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "game/airplanes/MovementType.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Node;
}
namespace Game::AirPlanes {
class AirPlaneDrawLine;
}

namespace Game::LeaderBoard {

class LeaderB_AirPlane;

// A racing airplane's flights: the game's flight model between a competitor's bought
// destinations, with no payment, no price text and no haptic; at each landing the next flight
// starts at once with a fresh random type.
class LeaderB_AirPlaneMovement {
public:
    void Initialize(LeaderB_AirPlane& airPlane, Game::AirPlanes::AirPlaneDrawLine& drawLine);

    void FirstMovement(const std::array<Platform::Node*, 2>& poses);
    void SetTarget();
    void SetMovementDuration();
    void CalculatePath();
    void Move();

    Game::AirPlanes::MovementType Type() const { return _movementType; }
    float Duration() const { return _movementDuration; }
    Platform::Node* StartPosition() const { return _startPosition.Get(); }
    Platform::Node* EndPosition() const { return _endPosition.Get(); }

private:
    void OnFlightComplete();
    Game::AirPlanes::MovementType RandomType();

    Game::AirPlanes::MovementType _movementType = Game::AirPlanes::MovementType::Loop;
    std::vector<glm::vec3> _movementPath;
    Platform::Ease _tweenerEase = Platform::Ease::Linear;
    float _movementDuration = 0.0f;
    bool _isFirstMovement = false;
    Game::AirPlanes::AirPlaneDrawLine* _drawLine = nullptr;
    Platform::Ref<Platform::Node> _startPosition;
    Platform::Ref<Platform::Node> _endPosition;
    Platform::Ref<Platform::Node> _tempStartPosition;
    Platform::Ref<Platform::Node> _tempEndPosition;
    Platform::Ref<Platform::Node> _airPlanePos;
    LeaderB_AirPlane* _airPlane = nullptr;
    std::vector<glm::vec3> _localPath;
};

}  // namespace Game::LeaderBoard
