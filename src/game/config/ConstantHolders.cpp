/*
 * Clears the four process-wide constant holders in turn, so values from an earlier configuration
 * load do not linger.
 */
#include "game/config/ConstantHolders.h"

#include "game/config/AirPlaneConstants.h"
#include "game/config/GameConstants.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/RewardedConstants.h"

namespace Game::Config {

void ResetAllHolders() {
    GameConstants::Reset();
    AirPlaneConstants::Reset();
    IncrementalConstants::Reset();
    RewardedConstants::Reset();
}

}  // namespace Game::Config
