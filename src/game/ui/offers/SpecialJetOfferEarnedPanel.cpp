/*
 * Adds up earnings and writes the sum to a label, while the panel's visibility is only the opacity
 * of its canvas group. Start finds the group and hides the panel, and Active clears the sum both
 * ways, so it has to be called before a tour's first SetPrice.
 */
#include "game/ui/offers/SpecialJetOfferEarnedPanel.h"

#include "game/ui/coin/CoinDisplay.h"
#include "game/user/SaturatingMath.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Game::UI {

Platform::Ref<SpecialJetOfferEarnedPanel> SpecialJetOfferEarnedPanel::_instance;

void SpecialJetOfferEarnedPanel::Awake() { _instance = HandleAs<SpecialJetOfferEarnedPanel>(); }

void SpecialJetOfferEarnedPanel::Start() {
    if (auto* group = GetNode().GetComponent<Platform::CanvasGroup>())
        _canvasGroup = group->HandleAs<Platform::CanvasGroup>();
    // Comes after the lookup, since Active can only fade a group it already knows.
    Active(false);
}

void SpecialJetOfferEarnedPanel::Active(bool isActive) {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(isActive ? 1.0f : 0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    _priceAmount = 0;
    ShowAmount();
}

// The amount is added, not set: 200 and then 300 show 500. The sum stops at the int32_t limit
// instead of wrapping around.
void SpecialJetOfferEarnedPanel::SetPrice(int32_t amount) {
    _priceAmount = Helpers::User::AddSaturating(_priceAmount, amount);
    ShowAmount();
}

void SpecialJetOfferEarnedPanel::ShowAmount() {
    if (auto* text = _priceText.Get()) text->SetString(CoinDisplay::ScoreShow(_priceAmount));
}

// Hiding leaves the node active, so the opacity has to be checked as well.
bool SpecialJetOfferEarnedPanel::IsShown() const {
    const auto* group = _canvasGroup.Get();
    return group && group->Alpha() > 0.0f && GetNode().ActiveInHierarchy();
}

}  // namespace Game::UI
