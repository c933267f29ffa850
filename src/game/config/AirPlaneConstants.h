#pragma once

#include <cstdint>

namespace Game::Config {

// Process-wide airplane values, taken from the configuration when it is loaded; the two speed
// values also change while a speed boost runs. 0 before loading.
class AirPlaneConstants {
public:
    static inline float LevelIncreaseSpeedAmount = 0.0f;
    static inline float MinSpeedAmount = 0.0f;
    static inline float MaxSpeedAmount = 0.0f;
    static inline float AutoClickMaxSpeedAmount = 0.0f;
    static inline int32_t LimitPerDestination = 0;
    static inline float MultiplyCapacity = 0.0f;
    static inline float UnitDistanceRevenue = 0.0f;

    // Whether a map with `airPlaneCount` airplanes is full at destination-button level
    // `destinationLevel`: LimitPerDestination airplanes are allowed per level.
    static bool LimitPerDestinationControl(int32_t airPlaneCount, int32_t destinationLevel);

    static void Reset();
};

}  // namespace Game::Config
