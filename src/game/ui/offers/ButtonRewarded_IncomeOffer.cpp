/*
 * Adds the income flag and the map's pin change to the base offer's start and end. The base's
 * Start also runs NotUsedOffer, so a fresh scene begins with single income and plain pins.
 */
#include "game/ui/offers/ButtonRewarded_IncomeOffer.h"

#include "game/config/RewardedConstants.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"

namespace Game::UI {

void ButtonRewarded_IncomeOffer::CreationValues() {
    _timerLimit = Game::Config::RewardedConstants::values.IncomeOfferTimerLimit;
    _timer = _timerLimit;
    _showPopupFirstLoginTimer = Game::Config::RewardedConstants::values.IncomeOfferFirstLoginTimerLimit;
    // Without user data this is false, and the button then starts hidden.
    _showPopupRewardisFirstLogin = Udm() && Udm()->Progress.IncomeOfferFirstLoginShowPopup;
}

void ButtonRewarded_IncomeOffer::UsedOffer() {
    RewardedOfferButtonBase::UsedOffer();
    _income2X = true;
    if (auto* maps = Maps()) maps->DestinationChangePin(true);
}

void ButtonRewarded_IncomeOffer::NotUsedOffer() {
    RewardedOfferButtonBase::NotUsedOffer();
    _income2X = false;
    if (auto* maps = Maps()) maps->DestinationChangePin(false);
}

}  // namespace Game::UI
