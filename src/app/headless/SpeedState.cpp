/*
 * Reports the limits of the tap-to-speed feature and the current pace of the airplanes, read from
 * the movement tween of the first airplane found.
 */
#include "app/headless/SpeedState.h"

#include "app/headless/GameSession.h"
#include "game/airplanes/AirPlane.h"
#include "game/config/AirPlaneConstants.h"
#include "platform/engine/Engine.h"

namespace App {

void SpeedState::Write(GameSession& session, StateJson& state) {
    using Game::Config::AirPlaneConstants;
    StateJson speed = StateJson::object();
    speed["MinSpeedAmount"] = StateNumbers::Float(AirPlaneConstants::values.MinSpeedAmount);
    speed["MaxSpeedAmount"] = StateNumbers::Float(AirPlaneConstants::values.MaxSpeedAmount);
    // The pace the airplanes fly at now, as the first one's flight shows it.
    const auto* airPlane = session.engine().FindComponent<Game::AirPlanes::AirPlane>();
    // An airplane without a movement tween has no pace to show, so the rate is null just as it is
    // without an airplane.
    if (airPlane && airPlane->TweenerMovement())
        speed["rate"] = StateNumbers::Float(session.engine().tweens().TimeScale(airPlane->TweenerMovement()));
    else
        speed["rate"] = nullptr;
    state["speed"] = std::move(speed);
}

}  // namespace App
