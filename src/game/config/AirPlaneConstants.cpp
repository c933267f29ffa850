#include "game/config/AirPlaneConstants.h"

namespace Game::Config {

bool AirPlaneConstants::LimitPerDestinationControl(int32_t airPlaneCount, int32_t destinationLevel) {
    // In 64 bits: a large configured limit must not wrap the product into a small or negative cap.
    return static_cast<int64_t>(airPlaneCount) >=
           static_cast<int64_t>(destinationLevel) * static_cast<int64_t>(LimitPerDestination);
}

void AirPlaneConstants::Reset() {
    LevelIncreaseSpeedAmount = 0.0f;
    MinSpeedAmount = 0.0f;
    MaxSpeedAmount = 0.0f;
    AutoClickMaxSpeedAmount = 0.0f;
    LimitPerDestination = 0;
    MultiplyCapacity = 0.0f;
    UnitDistanceRevenue = 0.0f;
}

}  // namespace Game::Config
