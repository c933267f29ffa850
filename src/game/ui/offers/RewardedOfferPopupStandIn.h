#pragma once

#include <cstdint>

#include "game/ui/offers/IRewardedOfferPopup.h"
#include "platform/core/Component.h"

namespace Game::UI {

// Holds the offer popup's place in the play scene until the popup itself is built: it refuses
// every showing as a busy popup would, so every offer that asks gives up, and it never raises its
// events. InstallRewardedOfferPopup is the one place that makes it.
class RewardedOfferPopupStandIn : public Platform::Component, public IRewardedOfferPopup {
public:
    void ShowPlane(int32_t level) override { _planeLevel = level; }
    void OnShow(bool isActive, OfferType offerType, bool& activeWait) override;
    Helpers::OrvoEvents::OrvoEvent<>& RewardButtonEvent() override { return _rewardButtonEvent; }
    Helpers::OrvoEvents::OrvoEvent<>& NoThanksButtonEvent() override { return _noThanksButtonEvent; }

    // How often it was asked to open, and for what last; the plane last shown.
    int32_t ShowRequests() const { return _showRequests; }
    OfferType LastOffer() const { return _lastOffer; }
    int32_t PlaneLevel() const { return _planeLevel; }

private:
    Helpers::OrvoEvents::OrvoEvent<> _rewardButtonEvent;
    Helpers::OrvoEvents::OrvoEvent<> _noThanksButtonEvent;
    int32_t _showRequests = 0;
    OfferType _lastOffer = OfferType::X2SpeedOffer;
    int32_t _planeLevel = -1;
};

}  // namespace Game::UI
