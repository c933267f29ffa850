/*
 * Supplies the double-speed boost's own values to the shared speed offer: its times, its top speed
 * and the auto-click offer as its counterpart. Each of the two is found through its static
 * instance, which is empty when no such button lives.
 */
#include "game/ui/offers/ButtonRewarded_SpeedOffer.h"

#include "game/config/AirPlaneConstants.h"
#include "game/config/RewardedConstants.h"
#include "game/ui/offers/ButtonRewarded_AutoClickSpeed.h"
#include "game/user/UserDataManager.h"

namespace Game::UI {

using Game::Config::AirPlaneConstants;

Platform::Ref<ButtonRewarded_SpeedOffer> ButtonRewarded_SpeedOffer::_instance;

void ButtonRewarded_SpeedOffer::Awake() {
    _instance = HandleAs<ButtonRewarded_SpeedOffer>();
    SpeedBoostOffer::Awake();
}

void ButtonRewarded_SpeedOffer::CreationValues() {
    _timerLimit = Game::Config::RewardedConstants::values.SpeedOfferTimerLimit;
    _timer = _timerLimit;
    _showPopupFirstLoginTimer = Game::Config::RewardedConstants::values.SpeedOfferFirstLoginWaitTimerLimit;
    _showPopupRewardisFirstLogin = Udm() && Udm()->Progress.SpeedOfferFirstLoginShowPopup;
}

RewardedOfferButtonBase* ButtonRewarded_SpeedOffer::OtherSpeedOffer() const {
    return ButtonRewarded_AutoClickSpeed::Instance();
}

// Doubles the value as it stands at the call: 3 gives 6, and asking again with 6 stored would give
// 12.
float ButtonRewarded_SpeedOffer::BoostedMaxSpeed() const { return AirPlaneConstants::values.MaxSpeedAmount * 2.0f; }

}  // namespace Game::UI
