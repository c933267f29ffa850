#pragma once

#include "game/ui/offers/RewardedOfferButtonBase.h"

namespace Game::UI {

// A free airplane of the current highest level, so that a merge comes closer. The button shows
// once the player has declined the merge button's offer of a new airplane (or always, when the
// configuration does not hide it); it has no popup of its own and no countdown.
class ButtonRewarded_AddMergeAfterNewPlane : public RewardedOfferButtonBase {
public:
    static ButtonRewarded_AddMergeAfterNewPlane* Instance() { return _instance.Get(); }

    // Shows (tappable) or hides the button.
    void Active(bool isActive);

    void UsedOffer() override;
    void NotUsedOffer() override;

protected:
    void Awake() override;
    void CreationValues() override;

private:
    static Platform::Ref<ButtonRewarded_AddMergeAfterNewPlane> _instance;

    // Shown while the player has said no to the merge offer, or always when not hidden by the
    // configuration.
    bool Wanted() const;
};

}  // namespace Game::UI
