#pragma once

#include <cstdint>

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// The "game_constants_config" section: thresholds of the first map's extras and of ad pacing.
struct ConstantsConfigData {
    int32_t LeaderBoardShowDestinationCount = 0;
    int32_t MergeCameraMaxChangedAmount = 0;
    int32_t RateUsShowPopupDestinationLevel = 0;
    bool RewardedAfterInterTimeReset = false;

    static constexpr const char* kKey = "game_constants_config";

    void Read(Platform::JsonReader& in);
    // Copies the values into GameConstants.
    void SetConstants() const;
};

}  // namespace Game::Config
