#pragma once

#include <cstdint>

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// The "game_incremental_config" section: the four purchase buttons' price constants, the income
// step and the wait before the buttons offer an advertisement instead of coins.
struct IncrementalConfigData {
    int32_t RewardedFirstLoginTimerLimit = 0;
    int32_t AirPlaneStartPrice = 0;
    int32_t AirPlaneValue = 0;
    float AirPlaneMultiply = 0.0f;
    int32_t DestinationStartPrice = 0;
    int32_t DestinationValue = 0;
    float DestinationMultiply = 0.0f;
    int32_t IncomeStartPrice = 0;
    int32_t IncomeValue = 0;
    float IncomeMultiply = 0.0f;
    float IncomeIncreaseAmount = 0.0f;
    int32_t MergeStartPrice = 0;
    int32_t MergeValue = 0;
    float MergeMultiply = 0.0f;

    static constexpr const char* kKey = "game_incremental_config";

    void Read(Platform::JsonReader& in);
    // Copies the values into IncrementalConstants.
    void SetConstants() const;
};

}  // namespace Game::Config
