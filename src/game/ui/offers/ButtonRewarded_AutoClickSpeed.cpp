/*
 * Supplies the shared speed boost offer with the auto-click variant's values: its timers, its
 * first-login popup flag, its boosted top speed and the other speed offer it is paired with. The
 * course of the offer itself is left to the base class.
 */
#include "game/ui/offers/ButtonRewarded_AutoClickSpeed.h"

#include "game/config/AirPlaneConstants.h"
#include "game/config/RewardedConstants.h"
#include "game/ui/offers/ButtonRewarded_SpeedOffer.h"
#include "game/user/UserDataManager.h"

namespace Game::UI {

using Game::Config::AirPlaneConstants;

Platform::Ref<ButtonRewarded_AutoClickSpeed> ButtonRewarded_AutoClickSpeed::_instance;

void ButtonRewarded_AutoClickSpeed::Awake() {
    _instance = HandleAs<ButtonRewarded_AutoClickSpeed>();
    SpeedBoostOffer::Awake();
}

void ButtonRewarded_AutoClickSpeed::CreationValues() {
    // The configuration is copied when this runs, so later changes to it do not reach these timers
    // until it runs again.
    _timerLimit = Game::Config::RewardedConstants::values.AutoClickSpeedOfferTimerLimit;
    _timer = _timerLimit;
    _showPopupFirstLoginTimer = Game::Config::RewardedConstants::values.AutoClickSpeedOfferFirstLoginTimerLimit;
    // Without player data the first-login popup counts as not wanted.
    _showPopupRewardisFirstLogin = Udm() && Udm()->Progress.AutoClickSpeedOfferFirstLoginShowPopup;
}

RewardedOfferButtonBase* ButtonRewarded_AutoClickSpeed::OtherSpeedOffer() const {
    return ButtonRewarded_SpeedOffer::Instance();
}

float ButtonRewarded_AutoClickSpeed::BoostedMaxSpeed() const {
    return AirPlaneConstants::values.AutoClickMaxSpeedAmount;
}

}  // namespace Game::UI
