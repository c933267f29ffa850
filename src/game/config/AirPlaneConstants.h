#pragma once

#include <cstdint>

namespace Game::Config {

// Process-wide airplane values, taken from the configuration when it is loaded; the two speed
// values also change while a speed boost runs. 0 before loading.
class AirPlaneConstants {
public:
    struct Values {
        float LevelIncreaseSpeedAmount = 0.0f;
        float MinSpeedAmount = 0.0f;
        float MaxSpeedAmount = 0.0f;
        float AutoClickMaxSpeedAmount = 0.0f;
        int32_t LimitPerDestination = 0;
        float MultiplyCapacity = 0.0f;
        float UnitDistanceRevenue = 0.0f;

        bool operator==(const Values&) const = default;
    };
    static Values values;

    // Whether a map with `airPlaneCount` airplanes is full at destination-button level
    // `destinationLevel`: LimitPerDestination airplanes are allowed per level.
    static bool LimitPerDestinationControl(int32_t airPlaneCount, int32_t destinationLevel);

    static void Reset() { values = {}; }
};

// Defined after the class: the defaults of Values cannot be used before the class is complete.
inline AirPlaneConstants::Values AirPlaneConstants::values;

}  // namespace Game::Config
