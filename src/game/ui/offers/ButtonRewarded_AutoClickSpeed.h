#pragma once

#include "game/ui/offers/RewardedOfferButtonBase.h"

namespace Game::UI {

// Faster automatic speed: idle airplanes fly at the tapping speed and tapping gives the auto-click top speed.
// It dims the other speed offer while it runs, so the two never run together, and puts back the
// speed values it found at its creation when it ends.
class ButtonRewarded_AutoClickSpeed : public RewardedOfferButtonBase {
public:
    // The one in the play scene, while it lives.
    static ButtonRewarded_AutoClickSpeed* Instance() { return _instance.Get(); }

    void UsedOffer() override;
    void NotUsedOffer() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void CreationValues() override;
    bool BlockedByOtherOffer() const override;

private:
    static Platform::Ref<ButtonRewarded_AutoClickSpeed> _instance;

    float _tempMinSpeedValue = 0.0f;
    float _tempMaxSpeedValue = 0.0f;
};

}  // namespace Game::UI
