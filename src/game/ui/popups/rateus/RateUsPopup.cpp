/*
 * Connects the "Later" and "Rate" buttons to their handlers and makes them grow in one after the
 * other when the popup is shown.
 */
#include "game/ui/popups/rateus/RateUsPopup.h"

#include "framework/ui/ButtonBase.h"
#include "game/ui/popups/rating/RatingHelper.h"
#include "platform/core/Node.h"

namespace Game::PopupSystem {

void RateUsPopup::Initialize() {
    // Present calls this on every showing, so the flag keeps "Later" from being subscribed again.
    // It is set even when a ref is empty, so both buttons must be assigned before the first call.
    if (_initialized) return;
    _initialized = true;
    if (auto* button = laterButton.Get()) button->OnClickEvent += {this, &RateUsPopup::OnLaterClicked};
    if (auto* button = rateButton.Get()) button->OnClickEvent.SubscribeOnce += {this, &RateUsPopup::OnRateClicked};
}

void RateUsPopup::OnDestroy() {
    PopupBase::OnDestroy();
    if (auto* button = laterButton.Get()) button->OnClickEvent -= {this, &RateUsPopup::OnLaterClicked};
    if (auto* button = rateButton.Get()) button->OnClickEvent -= {this, &RateUsPopup::OnRateClicked};
}

void RateUsPopup::Present(std::shared_ptr<PopupRequest> request) {
    Initialize();
    auto nodeOf = [](const Platform::Ref<Helpers::UI::ButtonBase>& button) {
        Helpers::UI::ButtonBase* alive = button.Get();
        return alive ? &alive->GetNode() : nullptr;
    };
    // "Rate" grows from 0.1 to 0.3 s and "Later" from 0.2 to 0.4 s; a null node is skipped.
    ElementAnimation({{nodeOf(rateButton), 0.1f}, {nodeOf(laterButton), 0.2f}}, kElementSeconds);
    PopupBase::Present(std::move(request));
}

void RateUsPopup::OnRateClicked() { RatingHelper::Instance(GetEngine()).OnRateClicked(); }

}  // namespace Game::PopupSystem
