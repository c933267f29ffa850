/*
 * Writes the two speed limits and the touch state under `speed`. The limits come from the shared
 * airplane constants, the touch from the control manager found in the session's engine.
 */
#include "app/SpeedState.h"

#include "app/GameSession.h"
#include "game/airplanes/ControlManager.h"
#include "game/config/AirPlaneConstants.h"
#include "platform/core/Engine.h"

namespace App {

void SpeedState::Write(GameSession& session, StateJson& state) {
    using Game::Config::AirPlaneConstants;
    StateJson speed = StateJson::object();
    speed["MinSpeedAmount"] = StateNumbers::Float(AirPlaneConstants::MinSpeedAmount);
    speed["MaxSpeedAmount"] = StateNumbers::Float(AirPlaneConstants::MaxSpeedAmount);
    const auto* control = session.engine().FindComponent<Game::AirPlanes::ControlManager>();
    // Without a control manager this is false, not null.
    speed["touching"] = control && control->IsTouch();
    state["speed"] = std::move(speed);
}

}  // namespace App
