/*
 * Sets every purchase constant to zero, the state before a configuration is loaded.
 * IncrementalPrice gives 0 for every button and level in that state.
 */
#include "game/config/IncrementalConstants.h"

namespace Game::Config {

void IncrementalConstants::Reset() {
    RewardedFirstLoginTimerLimit = 0;
    AirPlaneStartPrice = 0;
    AirPlaneValue = 0;
    AirPlaneMultiply = 0.0f;
    DestinationStartPrice = 0;
    DestinationValue = 0;
    DestinationMultiply = 0.0f;
    IncomeStartPrice = 0;
    IncomeValue = 0;
    IncomeMultiply = 0.0f;
    IncomeIncreaseAmount = 0.0f;
    MergeStartPrice = 0;
    MergeValue = 0;
    MergeMultiply = 0.0f;
}

}  // namespace Game::Config
