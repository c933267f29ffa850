#pragma once

#include "game/ui/offers/SpeedBoostOffer.h"

namespace Game::UI {

// Faster automatic speed: tapping gives the auto-click top speed.
class ButtonRewarded_AutoClickSpeed : public SpeedBoostOffer {
public:
    // The one in the play scene, while it lives.
    static ButtonRewarded_AutoClickSpeed* Instance() { return _instance.Get(); }

protected:
    void Awake() override;
    void CreationValues() override;
    RewardedOfferButtonBase* OtherSpeedOffer() const override;
    float BoostedMaxSpeed() const override;

private:
    static Platform::Ref<ButtonRewarded_AutoClickSpeed> _instance;
};

}  // namespace Game::UI
