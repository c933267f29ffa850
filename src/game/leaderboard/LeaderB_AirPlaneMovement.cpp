/*
 * Keeps one racing airplane in the air: it picks an end for the flight, works out its time and
 * curve, and hands both to a path tween. SetTarget runs the steps in a fixed order, as the path
 * and the duration read the two ends and Move reads the path and the duration. When the tween
 * completes, OnFlightComplete draws a new type and calls SetTarget again, so the chain lasts as
 * long as an end can be found. The `_temp` positions carry the choice of start and end from one
 * flight to the next.
 */
#include "game/leaderboard/LeaderB_AirPlaneMovement.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "game/airplanes/AirPlaneDrawLine.h"
#include "game/airplanes/AirPlaneMovement.h"
#include "game/airplanes/CalculatePath.h"
#include "game/airplanes/FlightRules.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/GameConstants.h"
#include "game/leaderboard/LeaderB_AirPlane.h"
#include "game/leaderboard/LeaderB_Manager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenEngine.h"

namespace Game::LeaderBoard {

using Game::AirPlanes::AirPlaneMovement;
using Game::AirPlanes::FlightRules;
using Game::AirPlanes::MovementType;

// Must run before FirstMovement, which does nothing without an airplane. Both objects are kept as
// plain pointers, so they have to outlive this one.
void LeaderB_AirPlaneMovement::Initialize(LeaderB_AirPlane& airPlane, Game::AirPlanes::AirPlaneDrawLine& drawLine) {
    _airPlane = &airPlane;
    _drawLine = &drawLine;
    _airPlanePos = airPlane.GetNode().Handle();
}

MovementType LeaderB_AirPlaneMovement::RandomType() {
    // The upper bound is exclusive, so the draw gives 0, 1 or 2.
    return static_cast<MovementType>(_airPlane->GetEngine().random().Range(0, 3));
}

void LeaderB_AirPlaneMovement::FirstMovement(const std::array<Platform::Node*, 2>& poses) {
    if (!_airPlane || !poses[0] || !poses[1]) return;
    _isFirstMovement = true;
    _startPosition = _tempStartPosition = poses[0]->Handle();
    _endPosition = _tempEndPosition = poses[1]->Handle();
    _movementType = RandomType();
    SetTarget();
}

void LeaderB_AirPlaneMovement::SetTarget() {
    if (!_airPlane) return;
    _startPosition = _tempStartPosition;
    Platform::Node* start = _startPosition.Get();
    if (!start) return;
    LeaderB_Manager* manager = LeaderB_Manager::Instance();
    Platform::Node* end = nullptr;
    if (_movementType == MovementType::Loop) {
        // A loop after a loop circles the same end again. After a flight from A to B the start is
        // B; if the kept end is B too, it is refused and a new one is drawn.
        Platform::Node* kept = _tempEndPosition.Get();
        end = kept && kept != start ? kept : nullptr;
    }
    if (!end && manager) end = manager->GetAirPlanePosition(*start, _airPlane->MapID());
    if (!end) return;
    _endPosition = end->Handle();
    SetMovementDuration();
    CalculatePath();
    Move();
    // The route starts the first time the airplane takes off, and each time after.
    _drawLine->SetLine(_movementPath, _movementType, 1.0f);
}

void LeaderB_AirPlaneMovement::SetMovementDuration() {
    Platform::Node* start = _startPosition.Get();
    Platform::Node* end = _endPosition.Get();
    const float distance = start && end ? AirPlaneMovement::CalculateDistance(*start, *end) : 0.0f;
    if (_isFirstMovement) {
        // Cleared on first use, so only the opening flight gets the random spread; that flight's
        // time also leaves the airplane's level out.
        _isFirstMovement = false;
        const float spread = _airPlane->GetEngine().random().Range(AirPlaneMovement::kFirstMovementSpreadMin,
                                                                   AirPlaneMovement::kFirstMovementSpreadMax);
        _movementDuration = FlightRules::FirstMovementDuration(distance, spread, _movementType);
        return;
    }
    _movementDuration = FlightRules::MovementDuration(
        distance, _airPlane->Level(), Game::Config::AirPlaneConstants::values.LevelIncreaseSpeedAmount, _movementType);
}

void LeaderB_AirPlaneMovement::CalculatePath() {
    _movementPath.clear();
    Platform::Node* start = _startPosition.Get();
    Platform::Node* end = _endPosition.Get();
    if (!start || !end) return;
    Game::AirPlanes::CalculatePath::Create(start->Position(), end->Position(), _movementPath, _movementType);
}

void LeaderB_AirPlaneMovement::Move() {
    Platform::Node* node = _airPlanePos.Get();
    Platform::Node* start = _startPosition.Get();
    if (!node || !start || _movementPath.empty()) return;
    Platform::TweenEngine& tweens = _airPlane->GetEngine().tweens();
    tweens.Kill(_airPlane->TweenerMovement());
    node->SetPosition(start->Position());
    _drawLine->AddAirPlaneLine();

    Platform::PathOptions options;
    options.closed = _movementType == MovementType::Loop;
    options.samplesPerSegment = Game::Config::GameConstants::PathResolution;
    options.orientation = Platform::PathOrientation::SideView2D;
    const std::vector<glm::vec3>* points = &_movementPath;
    if (Platform::Node* parent = node->Parent()) {
        // The path is built from world positions, but a node with a parent is tweened in local
        // space. Under a parent that is only shifted by (10, 0, 0), the world point (12, 5, 0)
        // becomes (2, 5, 0).
        const glm::mat4 toLocal = glm::inverse(parent->LocalToWorld());
        _localPath.clear();
        for (const glm::vec3& point : _movementPath) _localPath.push_back(glm::vec3(toLocal * glm::vec4(point, 1.0f)));
        options.space = Platform::Space::Local;
        points = &_localPath;
    }
    Platform::Tween tween = tweens.Path(*node, *points, _movementDuration, options);
    tween.SetEase(_tweenerEase).SetLink(*_airPlane).OnComplete([this] { OnFlightComplete(); });
    _airPlane->SetTweenerMovement(tween.Handle());

    // A loop ends where it began, so the next flight leaves from the same start; otherwise it
    // leaves from the end just reached.
    if (_movementType == MovementType::Loop) {
        _tempStartPosition = _startPosition;
        _tempEndPosition = _endPosition;
    } else {
        _tempStartPosition = _endPosition;
    }
}

void LeaderB_AirPlaneMovement::OnFlightComplete() {
    // The type comes first because SetTarget chooses the end, the duration and the curve by it.
    _movementType = RandomType();
    SetTarget();
}

}  // namespace Game::LeaderBoard
