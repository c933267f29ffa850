#pragma once

#include "game/ui/offers/RewardedOfferButtonBase.h"

namespace Game::UI {

// What the two speed boosts share: while one runs, idle airplanes fly at the old tapping speed and
// tapping gives the boost's own top speed; it dims the other speed boost, so the two never run
// together, and puts back the speed values it found at its creation when it ends (or when its
// scene goes while it runs, since the values are the process's).
class SpeedBoostOffer : public RewardedOfferButtonBase {
public:
    void UsedOffer() override;
    void NotUsedOffer() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool BlockedByOtherOffer() const override;

    // The other speed boost, while it lives.
    virtual RewardedOfferButtonBase* OtherSpeedOffer() const = 0;
    // The tapping speed while this boost runs.
    virtual float BoostedMaxSpeed() const = 0;

    float _tempMinSpeedValue = 0.0f;
    float _tempMaxSpeedValue = 0.0f;

private:
    void RestoreSpeeds() const;
};

}  // namespace Game::UI
