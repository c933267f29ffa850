#pragma once

#include "game/ui/offers/SpeedBoostOffer.h"

namespace Game::UI {

// Double speed: tapping doubles the tapping speed.
class ButtonRewarded_SpeedOffer : public SpeedBoostOffer {
public:
    // The one in the play scene, while it lives.
    static ButtonRewarded_SpeedOffer* Instance() { return _instance.Get(); }

protected:
    void Awake() override;
    void CreationValues() override;
    RewardedOfferButtonBase* OtherSpeedOffer() const override;
    float BoostedMaxSpeed() const override;

private:
    static Platform::Ref<ButtonRewarded_SpeedOffer> _instance;
};

}  // namespace Game::UI
