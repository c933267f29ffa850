/*
 * Sets the configured game values back to zero, false and an empty map price list.
 */
#include "game/config/GameConstants.h"

namespace Game::Config {

void GameConstants::Reset() {
    LeaderBoardShowDestinationCount = 0;
    MergeCameraMaxChangedAmount = 0;
    RateUsShowPopupDestinationLevel = 0;
    RewardedAfterInterTimeReset = false;
    MapZonePriceData.clear();
}

}  // namespace Game::Config
