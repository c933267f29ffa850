#pragma once

#include "game/ui/offers/RewardedOfferButtonBase.h"

namespace Platform {
class Node;
}

namespace Game::UI {

// The special jet: an extra airplane that tours every bought destination of the current map once,
// its earnings summed on the special-jet panel. The button stays dimmed while the jet flies; the
// jet ends the boost when its tour is over (DestroySpecialJet).
class ButtonRewarded_SpecialJetOffer : public RewardedOfferButtonBase {
public:
    static ButtonRewarded_SpecialJetOffer* Instance() { return _instance.Get(); }

    // The end of the tour: the jet goes, the boost ends, the panel hides and the button is usable
    // again. Does nothing without an instance.
    static void DestroySpecialJet();

    void UsedOffer() override;

    Platform::Node* SpecialJetAirPlane() const { return _specialJetAirPlane.Get(); }

protected:
    void Awake() override;
    void CreationValues() override;

private:
    static Platform::Ref<ButtonRewarded_SpecialJetOffer> _instance;

    Platform::Ref<Platform::Node> _specialJetAirPlane;
};

}  // namespace Game::UI
