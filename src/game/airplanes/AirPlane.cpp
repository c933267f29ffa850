#include "game/airplanes/AirPlane.h"

#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/ControlManager.h"
#include "platform/engine/Engine.h"

namespace Game::AirPlanes {

AirPlane::AirPlane(std::shared_ptr<AirPlaneServices> services) : _services(std::move(services)) {}

void AirPlane::Awake() { SubscribeEvent(); }

void AirPlane::Start() { Initialize(); }

void AirPlane::Initialize() {
    if (_isInitialize) return;
    _isInitialize = true;
    _scaleConfig.Initialize();
    // The flight loop moves, turns and scales the airplane and keeps its trail from now on.
    _flight = _services->flights.Add(*this, GetNode(), _skin.Child());
    _drawLine.SetFlight(_services->flights, _services->routes, _flight, GetNode());
    _movement.Initialize(*this, _drawLine, _services->userDataManager);
    _merge.Initialize(_services->userDataManager, *this, _drawLine);
}

void AirPlane::SetTargetPath(const std::array<Platform::Node*, 2>& poses) {
    Initialize();
    _movement.FirstMovement(poses);
}

void AirPlane::SetLevel(int32_t level, bool isMerge) {
    Level = isMerge ? Level + 1 : level;
    _skin.ActiveSkin(Level);
}

void AirPlane::SpecialJet() { StartRoutine(_movement.SpecialJetInitialize()); }

void AirPlane::Merge(bool isKill, Platform::Node* _target) {
    Initialize();
    _merge.Merge(isKill, _target);
}

void AirPlane::SubscribeEvent() {
    ControlManager* control = _services->controlManager.Get();
    if (!control) return;
    if (_subscribedControl.Get() != control) UnSubscribeEvent();
    control->MovementSpeedIncrease.SubscribeOnce += {&_movement, &AirPlaneMovement::SpeedIncrease};
    control->MovementSpeedDecrease.SubscribeOnce += {&_movement, &AirPlaneMovement::SpeedDecrease};
    _subscribedControl = control->Handle();
}

void AirPlane::UnSubscribeEvent() {
    auto* control = static_cast<ControlManager*>(_subscribedControl.Get());
    _subscribedControl = nullptr;
    if (!control) return;
    control->MovementSpeedIncrease -= {&_movement, &AirPlaneMovement::SpeedIncrease};
    control->MovementSpeedDecrease -= {&_movement, &AirPlaneMovement::SpeedDecrease};
}

void AirPlane::SettleFlight() { _services->flights.Settle(_flight, GetEngine().tweens()); }

void AirPlane::OnDestroy() {
    UnSubscribeEvent();
    // The route line lives in the game manager's container, not under the airplane.
    _drawLine.DestroyLine();
    LetGoOfFlight();
}

AirPlane::~AirPlane() {
    // An airplane that never woke (made under a hidden parent and gone before it showed) has no
    // OnDestroy, yet it may have been given its first flight.
    if (_flight == FlightSystem::kNoSlot) return;
    _drawLine.DestroyLine();
    LetGoOfFlight();
}

void AirPlane::LetGoOfFlight() {
    if (_flight == FlightSystem::kNoSlot) return;
    // Its flight's clock, or the merge move that holds it, goes with it.
    GetEngine().tweens().Kill(_tweenerMovement);
    _services->flights.Remove(_flight);
    _flight = FlightSystem::kNoSlot;
}

}  // namespace Game::AirPlanes
