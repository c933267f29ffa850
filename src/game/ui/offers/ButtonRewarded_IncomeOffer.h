#pragma once

#include "game/ui/offers/RewardedOfferButtonBase.h"

namespace Game::UI {

// Double income: while it runs every flight pays twice, its price text shows the double, and the
// map's bought destinations wear their gold pins.
class ButtonRewarded_IncomeOffer : public RewardedOfferButtonBase {
public:
    // The player's data asks this (UserDataManager::Income2X) when it pays a flight.
    bool Income2X() const { return _income2X; }

    void UsedOffer() override;
    void NotUsedOffer() override;

protected:
    void CreationValues() override;

private:
    bool _income2X = false;
};

}  // namespace Game::UI
