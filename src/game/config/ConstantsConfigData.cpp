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

void ConstantsConfigData::SetConstants() const {
    GameConstants::LeaderBoardShowDestinationCount = LeaderBoardShowDestinationCount;
    GameConstants::MergeCameraMaxChangedAmount = MergeCameraMaxChangedAmount;
    GameConstants::RateUsShowPopupDestinationLevel = RateUsShowPopupDestinationLevel;
    GameConstants::RewardedAfterInterTimeReset = RewardedAfterInterTimeReset;
}

}  // namespace Game::Config
