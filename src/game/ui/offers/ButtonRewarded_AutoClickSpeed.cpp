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
    _tempMinSpeedValue = AirPlaneConstants::MinSpeedAmount;
    _tempMaxSpeedValue = AirPlaneConstants::MaxSpeedAmount;
    RewardedOfferButtonBase::Awake();
}

void ButtonRewarded_AutoClickSpeed::CreationValues() {
    _timerLimit = Game::Config::RewardedConstants::AutoClickSpeedOfferTimerLimit;
    _timer = _timerLimit;
    _showPopupFirstLoginTimer = Game::Config::RewardedConstants::AutoClickSpeedOfferFirstLoginTimerLimit;
    _showPopupRewardisFirstLogin = Udm() && Udm()->Progress.AutoClickSpeedOfferFirstLoginShowPopup;
}

bool ButtonRewarded_AutoClickSpeed::BlockedByOtherOffer() const {
    const auto* other = ButtonRewarded_SpeedOffer::Instance();
    return other && other->IsUsedOffer();
}

void ButtonRewarded_AutoClickSpeed::UsedOffer() {
    RewardedOfferButtonBase::UsedOffer();
    if (auto* other = ButtonRewarded_SpeedOffer::Instance()) other->SetDimmed(true);
    AirPlaneConstants::MinSpeedAmount = AirPlaneConstants::MaxSpeedAmount;
    AirPlaneConstants::MaxSpeedAmount = AirPlaneConstants::AutoClickMaxSpeedAmount;
}

void ButtonRewarded_AutoClickSpeed::NotUsedOffer() {
    RewardedOfferButtonBase::NotUsedOffer();
    if (auto* other = ButtonRewarded_SpeedOffer::Instance()) other->SetDimmed(false);
    AirPlaneConstants::MinSpeedAmount = _tempMinSpeedValue;
    AirPlaneConstants::MaxSpeedAmount = _tempMaxSpeedValue;
}

void ButtonRewarded_AutoClickSpeed::OnDestroy() {
    // The speed values are the process's: a scene that goes mid-boost leaves them as configured.
    if (IsUsedOffer()) {
        AirPlaneConstants::MinSpeedAmount = _tempMinSpeedValue;
        AirPlaneConstants::MaxSpeedAmount = _tempMaxSpeedValue;
    }
    RewardedOfferButtonBase::OnDestroy();
}

}  // namespace Game::UI
