/*
 * Carries the section's four values from JSON into the process-wide GameConstants, in two separate
 * steps.
 */
#include "game/config/ConstantsConfigData.h"

#include "game/config/GameConstants.h"
#include "platform/json/JsonReader.h"

namespace Game::Config {

void ConstantsConfigData::Read(Platform::JsonReader& in) {
    in.Read("leaderBoardShowDestinationCount", LeaderBoardShowDestinationCount);
    in.Read("mergeCameraMaxChangedAmount", MergeCameraMaxChangedAmount);
    in.Read("rateUsShowPopupDestinationLevel", RateUsShowPopupDestinationLevel);
    in.Read("rewardedAfterInterTimeReset", RewardedAfterInterTimeReset);
}

// Kept apart from Read so that a text refused halfway changes no constant; GameConfigManager calls
// this after all five sections have been read.
void ConstantsConfigData::SetConstants() const {
    GameConstants::values.LeaderBoardShowDestinationCount = LeaderBoardShowDestinationCount;
    GameConstants::values.MergeCameraMaxChangedAmount = MergeCameraMaxChangedAmount;
    GameConstants::values.RateUsShowPopupDestinationLevel = RateUsShowPopupDestinationLevel;
    GameConstants::values.RewardedAfterInterTimeReset = RewardedAfterInterTimeReset;
}

}  // namespace Game::Config
