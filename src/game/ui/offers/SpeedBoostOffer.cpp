/*
 * Applies a boost by overwriting the process-wide speed values and ends it by writing back the
 * pair saved in Awake. That pair is read once, so the values must be unboosted when the offer is
 * created.
 */
#include "game/ui/offers/SpeedBoostOffer.h"

#include "game/config/AirPlaneConstants.h"

namespace Game::UI {

using Game::Config::AirPlaneConstants;

void SpeedBoostOffer::Awake() {
    _tempMinSpeedValue = AirPlaneConstants::values.MinSpeedAmount;
    _tempMaxSpeedValue = AirPlaneConstants::values.MaxSpeedAmount;
    RewardedOfferButtonBase::Awake();
}

bool SpeedBoostOffer::BlockedByOtherOffer() const {
    const auto* other = OtherSpeedOffer();
    return other && other->IsUsedOffer();
}

void SpeedBoostOffer::UsedOffer() {
    RewardedOfferButtonBase::UsedOffer();
    if (auto* other = OtherSpeedOffer()) other->SetDimmed(true);
    // With speeds 2 and 5 and a boosted 10, the result is 5 and 10. The minimum has to take the
    // old maximum before that is overwritten.
    const float boosted = BoostedMaxSpeed();
    AirPlaneConstants::values.MinSpeedAmount = AirPlaneConstants::values.MaxSpeedAmount;
    AirPlaneConstants::values.MaxSpeedAmount = boosted;
}

void SpeedBoostOffer::NotUsedOffer() {
    RewardedOfferButtonBase::NotUsedOffer();
    if (auto* other = OtherSpeedOffer()) other->SetDimmed(false);
    RestoreSpeeds();
}

void SpeedBoostOffer::OnDestroy() {
    // An idle offer must not restore, or it would cancel the other boost while that one runs.
    if (IsUsedOffer()) RestoreSpeeds();
    RewardedOfferButtonBase::OnDestroy();
}

void SpeedBoostOffer::RestoreSpeeds() const {
    AirPlaneConstants::values.MinSpeedAmount = _tempMinSpeedValue;
    AirPlaneConstants::values.MaxSpeedAmount = _tempMaxSpeedValue;
}

}  // namespace Game::UI
