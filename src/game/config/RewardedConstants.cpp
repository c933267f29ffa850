/*
 * Clears the advertisement-boost constants to 0 and false. That includes the two offer-delay
 * values, which a newly loaded section leaves as they were when it does not name them.
 */
#include "game/config/RewardedConstants.h"

namespace Game::Config {

void RewardedConstants::Reset() {
    IsAllOfferDelay = false;
    AllOfferDelayLimit = 0.0f;
    SpeedOfferTimerLimit = 0.0f;
    SpeedOfferFirstLoginWaitTimerLimit = 0.0f;
    SpecialJetOfferFirstLoginTimerLimit = 0.0f;
    SpecialJetOfferIncomeMultiplier = 0.0f;
    SpecialJetShowPopupDestinationLimit = 0;
    IncomeOfferFirstLoginTimerLimit = 0.0f;
    IncomeOfferTimerLimit = 0.0f;
    AutoClickSpeedOfferFirstLoginTimerLimit = 0.0f;
    AutoClickSpeedOfferTimerLimit = 0.0f;
    AddMergeAfterNewPlaneButtonHide = false;
}

}  // namespace Game::Config
