#pragma once

namespace Platform {
class Node;
}

namespace Game::UI {

class ButtonRewarded_AddMergeAfterNewPlane;
class ButtonRewarded_AutoClickSpeed;
class ButtonRewarded_IncomeOffer;
class ButtonRewarded_SpecialJetOffer;
class ButtonRewarded_SpeedOffer;
class RewardedOfferPopup;
class SpecialJetOfferEarnedPanel;

// The play screen's rewarded offers as built: the five boost buttons, the special-jet panel and
// the offer popup.
struct Offers {
    Platform::Node* root = nullptr;
    ButtonRewarded_SpeedOffer* speed = nullptr;
    ButtonRewarded_AutoClickSpeed* autoClick = nullptr;
    ButtonRewarded_IncomeOffer* income = nullptr;
    ButtonRewarded_SpecialJetOffer* specialJet = nullptr;
    ButtonRewarded_AddMergeAfterNewPlane* addMerge = nullptr;
    SpecialJetOfferEarnedPanel* specialJetPanel = nullptr;
    RewardedOfferPopup* popup = nullptr;
};

}  // namespace Game::UI
