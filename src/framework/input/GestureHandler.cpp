#include "framework/input/GestureHandler.h"

namespace Helpers::TouchSystem {

// Thresholds and pinch amounts divide by the density, so an unknown one must not be zero.
GestureHandler::GestureHandler(float dpi) : Dpi(dpi > 0.0f ? dpi : kBaseDpi) {}

const std::vector<Touch>& GestureHandler::GetTouches() const {
    static const std::vector<Touch> none;
    return _touchProvider ? _touchProvider->Touches() : none;
}

}  // namespace Helpers::TouchSystem
