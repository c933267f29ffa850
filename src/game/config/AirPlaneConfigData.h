#pragma once

#include <cstdint>

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// The "game_airplane_config" section: flight speeds, the airplane cap and the earnings factors.
struct AirPlaneConfigData {
    float LevelIncreaseSpeedAmount = 0.0f;
    float MinSpeedAmount = 0.0f;
    float MaxSpeedAmount = 0.0f;
    float AutoClickMaxSpeedAmount = 0.0f;
    int32_t LimitPerDestination = 0;
    float MultiplyCapacity = 0.0f;
    float UnitDistanceRevenue = 0.0f;

    static constexpr const char* kKey = "game_airplane_config";

    void Read(Platform::JsonReader& in);
    // Copies the values into AirPlaneConstants.
    void SetConstants() const;
};

}  // namespace Game::Config
