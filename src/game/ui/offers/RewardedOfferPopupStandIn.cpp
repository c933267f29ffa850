/*
 * Counts each opening request, notes its offer and raises the caller's wait flag; a closing
 * request changes nothing.
 */
#include "game/ui/offers/RewardedOfferPopupStandIn.h"

namespace Game::UI {

void RewardedOfferPopupStandIn::OnShow(bool isActive, OfferType offerType, bool& activeWait) {
    if (!isActive) return;
    ++_showRequests;
    _lastOffer = offerType;
    activeWait = true;
}

}  // namespace Game::UI
