#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace Game::AirPlanes {

class AirPlaneServices;

// Steps the scene's FlightSystem once a frame, late, so that it sees where this frame's animations
// have left every flight.
class FlightStepper : public Platform::Component {
public:
    explicit FlightStepper(std::shared_ptr<AirPlaneServices> services) : _services(std::move(services)) {}

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<AirPlaneServices> _services;
};

}  // namespace Game::AirPlanes
