#pragma once

#include <cstdint>

#include "framework/events/OrvoEvent.h"
#include "game/ui/offers/OfferType.h"

namespace Game::UI {

// The popup through which an offer is proposed, as the offers see it: it is asked to show itself
// for one offer, may refuse (another popup is open, the camera is away, the leaderboard is open),
// and raises one of its two events when the player has decided. A subscription to either event
// lasts for one showing.
class IRewardedOfferPopup {
public:
    virtual ~IRewardedOfferPopup() = default;

    // The airplane picture of that level, for the offer of a new airplane.
    virtual void ShowPlane(int32_t level) = 0;
    // Opens (or with `isActive` clear, closes) the popup for `offerType`; sets `activeWait` when it
    // must refuse, leaving it untouched otherwise.
    virtual void OnShow(bool isActive, OfferType offerType, bool& activeWait) = 0;
    // Raised when the claim advertisement completed.
    virtual Helpers::OrvoEvents::OrvoEvent<>& RewardButtonEvent() = 0;
    // Raised on no thanks and on a claim advertisement that did not complete.
    virtual Helpers::OrvoEvents::OrvoEvent<>& NoThanksButtonEvent() = 0;
};

}  // namespace Game::UI
