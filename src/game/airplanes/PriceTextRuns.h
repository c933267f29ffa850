#pragma once

#include <memory>

#include "platform/render/Drawable.h"

namespace Game::AirPlanes {

class AirPlaneServices;

// Draws every price text of the scene's PriceTexts, oldest first, each risen and faded as far as
// the game time says; those off the screen are left out.
class PriceTextRuns : public Platform::Drawable {
public:
    explicit PriceTextRuns(std::shared_ptr<AirPlaneServices> services) : _services(std::move(services)) {}

    void Draw(Platform::DrawContext& context) const override;

private:
    std::shared_ptr<AirPlaneServices> _services;
};

}  // namespace Game::AirPlanes
