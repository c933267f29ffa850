/*
 * Sells income levels, which have no upper limit and no rest period set here. The base class calls
 * the overrides to price the card and choose its look, and a tap or a completed advertisement ends
 * in ButtonClickEarn. That method charges the purchase, prices the next level and starts a rising,
 * fading text. _isActiveAnimationText keeps the text to one run at a time, from AnimationText
 * until EndAnimationText puts it back.
 */
#include "game/ui/incremental/Button_Income.h"

#include "framework/analytics/AnalyticsManager.h"
#include "game/config/IncrementalConstants.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

using Game::Config::IncrementalConstants;

// The resting position is read once, before any rise has moved the text, because both the rise and
// the reset are measured from it.
void Button_Income::Start() {
    IncrementalButtonBase::Start();
    PriceBaseControl();
    if (Platform::Node* text = _animationText.Get()) {
        const auto* rect = text->GetComponent<Platform::UiRect>();
        _animationTextStartPos = rect ? glm::vec3(rect->AnchoredPosition(), 0.0f) : text->LocalPosition();
        text->SetActive(false);
    }
}

void Button_Income::NewMapPriceControl() {
    if (!Udm() || Udm()->Progress.CurrentMapID == _currentMapID) return;
    _currentMapID = Udm()->Progress.CurrentMapID;
    PriceBaseControl();
}

void Button_Income::PriceBaseControl() {
    if (!Udm()) return;
    PriceControl(IncrementalConstants::values.IncomeStartPrice, IncrementalConstants::values.IncomeValue,
                 Udm()->Progress.IncomeButtonLevel, IncrementalConstants::values.IncomeMultiply);
}

void Button_Income::MaxCapacityControl() {
    _isMax = false;
    SetPriceTextToPrice();
}

void Button_Income::ButtonActiveInactiveControl() {
    if (!IsAffordable())
        InActiveButton(false, true);
    else
        ActiveButton();
}

// Analytics reads the level before IncomeEarned is called. A purchase made while the text is still
// rising counts in full but does not restart the text.
void Button_Income::ButtonClickEarn() {
    if (!Udm()) return;
    ButtonAnimation();
    if (auto* analytics = Analytics()) analytics->IncomePurchased(Udm()->Progress.IncomeButtonLevel);
    Udm()->IncomeEarned(_buttonPrice, _isRewarded);
    PriceBaseControl();
    if (!_isActiveAnimationText) AnimationText();
}

void Button_Income::RewardCompleted() {
    IncrementalButtonBase::RewardCompleted();
    ButtonClickEarn();
}

void Button_Income::AnimationText() {
    Platform::Node* node = _animationText.Get();
    if (!node) return;
    auto& tweens = GetEngine().tweens();
    auto* text = node->GetComponent<Platform::Text>();
    // Node, text and rectangle are separate tween targets, so each is cleared by itself before new
    // tweens start.
    tweens.KillTarget(*node);
    if (text) tweens.KillTarget(*text);
    if (auto* rect = node->GetComponent<Platform::UiRect>()) tweens.KillTarget(*rect);
    _isActiveAnimationText = true;
    node->SetActive(true);
    // The fade takes 0.9 seconds and the rise 1.0, so the text has vanished before it is switched
    // off. From a resting y of 40 it rises to 290.
    if (text) tweens.Fade(text->HandleAs<Platform::Text>(), 0.0f, kFadeSeconds);
    // Under a canvas an element stands where its rectangle says, so the rectangle rises.
    const float top = _animationTextStartPos.y + kRiseHeight;
    if (auto* rect = node->GetComponent<Platform::UiRect>())
        tweens.MoveAnchored(rect->HandleAs<Platform::UiRect>(), {_animationTextStartPos.x, top}, kRiseSeconds)
            .OnComplete([this] { EndAnimationText(); })
            .SetLink(*this);
    else
        tweens.MoveAxis(*node, Platform::Axis::Y, top, kRiseSeconds, Platform::Space::Local)
            .OnComplete([this] { EndAnimationText(); })
            .SetLink(*this);
}

// Makes the text ready for the next purchase. The flag is cleared before the node is checked, so a
// lost node does not leave it set.
void Button_Income::EndAnimationText() {
    Platform::Node* node = _animationText.Get();
    _isActiveAnimationText = false;
    if (!node) return;
    node->SetActive(false);
    if (auto* rect = node->GetComponent<Platform::UiRect>())
        rect->SetAnchoredPosition(glm::vec2(_animationTextStartPos));
    else
        node->SetLocalPosition(_animationTextStartPos);
    // The fade left alpha at 0; without this the next rise would be invisible.
    if (auto* text = node->GetComponent<Platform::Text>()) {
        glm::vec4 color = text->Color();
        color.a = 1.0f;
        text->SetColor(color);
    }
}

}  // namespace Game::UI
