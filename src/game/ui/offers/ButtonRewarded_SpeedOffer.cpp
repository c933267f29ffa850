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
    _tempMinSpeedValue = AirPlaneConstants::MinSpeedAmount;
    _tempMaxSpeedValue = AirPlaneConstants::MaxSpeedAmount;
    RewardedOfferButtonBase::Awake();
}

void ButtonRewarded_SpeedOffer::CreationValues() {
    _timerLimit = Game::Config::RewardedConstants::SpeedOfferTimerLimit;
    _timer = _timerLimit;
    _showPopupFirstLoginTimer = Game::Config::RewardedConstants::SpeedOfferFirstLoginWaitTimerLimit;
    _showPopupRewardisFirstLogin = Udm() && Udm()->Progress.SpeedOfferFirstLoginShowPopup;
}

bool ButtonRewarded_SpeedOffer::BlockedByOtherOffer() const {
    const auto* other = ButtonRewarded_AutoClickSpeed::Instance();
    return other && other->IsUsedOffer();
}

void ButtonRewarded_SpeedOffer::UsedOffer() {
    RewardedOfferButtonBase::UsedOffer();
    if (auto* other = ButtonRewarded_AutoClickSpeed::Instance()) other->SetDimmed(true);
    AirPlaneConstants::MinSpeedAmount = AirPlaneConstants::MaxSpeedAmount;
    AirPlaneConstants::MaxSpeedAmount = AirPlaneConstants::MaxSpeedAmount * 2.0f;
}

void ButtonRewarded_SpeedOffer::NotUsedOffer() {
    RewardedOfferButtonBase::NotUsedOffer();
    if (auto* other = ButtonRewarded_AutoClickSpeed::Instance()) other->SetDimmed(false);
    AirPlaneConstants::MinSpeedAmount = _tempMinSpeedValue;
    AirPlaneConstants::MaxSpeedAmount = _tempMaxSpeedValue;
}

void ButtonRewarded_SpeedOffer::OnDestroy() {
    // The speed values are the process's: a scene that goes mid-boost leaves them as configured.
    if (IsUsedOffer()) {
        AirPlaneConstants::MinSpeedAmount = _tempMinSpeedValue;
        AirPlaneConstants::MaxSpeedAmount = _tempMaxSpeedValue;
    }
    RewardedOfferButtonBase::OnDestroy();
}

}  // namespace Game::UI
