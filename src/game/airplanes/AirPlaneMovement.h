#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "game/airplanes/MovementType.h"
#include "game/config/GameConstants.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform
namespace Helpers::User {
class UserDataManager;
}

namespace Game::AirPlanes {

class AirPlane;
class AirPlaneDrawLine;
class PriceTexts;

// An airplane's flight controller. It flies for ever between the bought destinations of the
// airplane's map: each flight follows a curve through a few points, pays its coins when it lands,
// shows the amount rising from the destination and starts the next flight at once. It also flies
// the special jet's one tour of every bought destination.
class AirPlaneMovement {
public:
    static constexpr float kFirstMovementSpreadMin = 0.25f;
    static constexpr float kFirstMovementSpreadMax = 0.75f;
    static constexpr float kSpecialJetStepWait = 0.2f;

    void Initialize(AirPlane& airPlane, AirPlaneDrawLine& drawLine, Helpers::User::UserDataManager* udm);

    // The first flight of a new airplane, between two different destinations.
    void FirstMovement(const std::array<Platform::Node*, 2>& poses);
    // Chooses the next flight and starts it.
    void SetTarget();
    void SetMovementDuration();
    void CalculatePath();
    void Move();
    static float CalculateDistance(const Platform::Node& start, const Platform::Node& end);
    void SetPrice(Platform::Node* priceTextSpawnPos, bool isLoop);
    // The amount rises from the destination, in the scene's PriceTexts.
    void PriceTextAnimation(int32_t priceAmount, Platform::Node* priceTextSpawnPos);
    void SpeedIncrease();
    void SpeedDecrease();
    // Starts a tour of every bought destination of the current map, in purchase order.
    Platform::Routine SpecialJetInitialize();
    // Flies the next leg of the tour, or ends it.
    void SpecialJetMovement();

    // --- what the flight is doing, for the merge, the offers and tests
    MovementType Type() const { return _movementType; }
    const std::vector<glm::vec3>& Path() const { return _movementPath; }
    float Duration() const { return _movementDuration; }
    Platform::Node* StartPosition() const { return _startPosition.Get(); }
    Platform::Node* EndPosition() const { return _endPosition.Get(); }
    Platform::Node* TempStartPosition() const { return _tempStartPosition.Get(); }
    Platform::Node* TempEndPosition() const { return _tempEndPosition.Get(); }
    bool IsSpecialJet() const { return _isSpecialJet; }
    size_t SpecialJetStopsLeft() const { return _specialJetTargetPos.size(); }
    // Used by a test that sets up the state a flight leaves behind.
    void SetMovementType(MovementType type) { _movementType = type; }

private:
    void OnFlightComplete();
    void OnSpecialJetLegComplete();
    void ReplaceTrailTarget();
    // The price text resource's look, read once from an object of its pool.
    static bool TakePriceTextLook(Platform::Engine& engine, Platform::Node* parent, PriceTexts& prices);
    // Starts the airplane's flight through `_movementPath`: its path in the FlightSystem, its time
    // as a clock tween.
    void StartPathTween(bool closed, bool specialJetLeg);
    MovementType RandomType();
    Platform::Node* OtherDestination(const Platform::Node& pos) const;

    MovementType _movementType = MovementType::Loop;
    std::vector<glm::vec3> _movementPath;
    Platform::Ease _tweenerEase = Platform::Ease::Linear;
    [[maybe_unused]] Game::Config::GameConstants::PathKind _tweenerPathType = Game::Config::GameConstants::PathType;
    // Always seen from the side: the flight loop faces the airplane along its path that way.
    [[maybe_unused]] Game::Config::GameConstants::PathOrientation _tweenerPathMode =
        Game::Config::GameConstants::PathMode;
    float _movementDuration = 0.0f;
    bool _isFirstMovement = false;
    AirPlaneDrawLine* _drawLine = nullptr;
    Platform::Ref<Platform::Node> _startPosition;
    Platform::Ref<Platform::Node> _endPosition;
    Platform::Ref<Platform::Node> _tempStartPosition;
    Platform::Ref<Platform::Node> _tempEndPosition;
    Platform::Ref<Platform::Node> _airPlanePos;
    Helpers::User::UserDataManager* _udm = nullptr;
    AirPlane* _airPlane = nullptr;
    std::vector<Platform::Ref<Platform::Node>> _specialJetTargetPos;
    bool _isSpecialJet = false;
    Platform::Ref<Platform::Node> _specialJetTempPos;

    std::vector<glm::vec3> _localPath;  // _movementPath in the frame of the airplane's parent
};

}  // namespace Game::AirPlanes
