#include "game/config/AirPlaneConstants.h"

namespace Game::Config {

bool AirPlaneConstants::LimitPerDestinationControl(int32_t airPlaneCount, int32_t destinationLevel) {
    // In 64 bits: a large configured limit must not wrap the product into a small or negative cap.
    return static_cast<int64_t>(airPlaneCount) >=
           static_cast<int64_t>(destinationLevel) * static_cast<int64_t>(values.LimitPerDestination);
}

}  // namespace Game::Config
