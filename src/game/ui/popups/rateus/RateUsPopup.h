#pragma once

#include "game/ui/popups/system/PopupBase.h"
#include "platform/core/Ref.h"

namespace Helpers::UI {
class ButtonBase;
}

namespace Game::PopupSystem {

// Asks the player for a rating in the store: "Rate" asks the store's review prompt, "Later" closes.
class RateUsPopup : public PopupBase {
public:
    Platform::Ref<Helpers::UI::ButtonBase> laterButton;
    Platform::Ref<Helpers::UI::ButtonBase> rateButton;

    PopupType Type() const override { return PopupType::RateUs; }
    // Complete when both buttons are set.
    bool HasReferences() const { return !laterButton.expired() && !rateButton.expired(); }
    void Initialize() override;
    void Present(std::shared_ptr<PopupRequest> request) override;

protected:
    void OnDestroy() override;

private:
    void OnLaterClicked() { Dismiss(); }
    void OnRateClicked();

    bool _initialized = false;
};

}  // namespace Game::PopupSystem
