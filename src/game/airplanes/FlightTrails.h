#pragma once

#include <memory>

#include "platform/render/Drawable.h"

namespace Game::AirPlanes {

class AirPlaneServices;

// Draws the trail of every airplane of the scene's FlightSystem: from the airplane (in the trail
// colour of the map's present mode, at full width) back to the oldest point of the last 0.6 s
// (faded out, no width).
class FlightTrails : public Platform::Drawable {
public:
    explicit FlightTrails(std::shared_ptr<AirPlaneServices> services) : _services(std::move(services)) {}

    void Draw(Platform::DrawContext& context) const override;

private:
    std::shared_ptr<AirPlaneServices> _services;
};

}  // namespace Game::AirPlanes
