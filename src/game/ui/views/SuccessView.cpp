/*
 * Pays out a finished level. Becoming visible takes a copy of the level data, and the texts and
 * the payout work from that copy until the next showing. Either button leads to AnimateEarnings,
 * the claim button by way of a rewarded advertisement; that step credits the coins, starts the
 * count-up and moves the state machine on when the claim animation ends. Both buttons are disabled
 * once a choice is made, so that one level is not paid twice.
 */
#include "game/ui/views/SuccessView.h"

#include "framework/ads/AdManager.h"
#include "framework/events/MonoExtensions.h"
#include "framework/notifications/InfoText.h"
#include "framework/ui/ButtonBase.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/ui/coin/ClaimAnimation.h"
#include "game/ui/coin/CoinDisplay.h"
#include "game/ui/progress/ProgressDisplay.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/routines/Waits.h"
#include "platform/ui/Text.h"

namespace Game::Views {

// The members are set before the base call, because that call applies the current state at once
// and may show the view, which already reads _levelManager.
void SuccessView::OnInject(Game::Flow::GameStateManager& gameStateManager, const Game::Flow::LevelManager* levelManager,
                           Helpers::Ads::AdManager* adManager, Helpers::User::UserDataManager* userDataManager) {
    _levelManager = levelManager;
    _adManager = adManager;
    _userDataManager = userDataManager;
    ViewBase::OnInject(gameStateManager);
}

// The sign is taken off first so that it is not counted as a digit. A comma goes in wherever a
// multiple of three digits remains: in 12345 three are left at i = 2, which gives 12,345, while
// -500 stays as it is.
std::string SuccessView::EarningsText(int64_t amount) {
    const bool negative = amount < 0;
    std::string digits = std::to_string(amount);
    if (negative) digits.erase(0, 1);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

void SuccessView::Start() {
    if (auto* button = claimButton.Get()) button->OnClickEvent.SubscribeOnce += {this, &SuccessView::OnClaim};
    if (auto* button = noThanksButton.Get()) button->OnClickEvent.SubscribeOnce += {this, &SuccessView::OnNoThanks};
}

void SuccessView::OnDestroy() {
    ViewBase::OnDestroy();
    if (auto* button = claimButton.Get()) button->OnClickEvent -= {this, &SuccessView::OnClaim};
    if (auto* button = noThanksButton.Get()) button->OnClickEvent -= {this, &SuccessView::OnNoThanks};
    // The view may go while an advertisement's result is still awaited, so this handler has to be
    // removed as well.
    if (_adManager) _adManager->OnRewardedResult -= {this, &SuccessView::OnClaimResult};
}

void SuccessView::OnObjectVisibilityChanged(bool isVisible) {
    if (isVisible) {
        if (_levelManager) _levelData = _levelManager->CurrentLevelData();
        if (Platform::Node* node = confetti.Get()) node->SetActive(true);
        if (auto* text = earningText.Get()) text->SetString(EarningsText(_levelData.EarningsInLevel));
        if (auto* button = noThanksButton.Get()) button->GetNode().SetActive(false);
        // Stops the delay of an earlier showing, which could otherwise reveal the button before
        // its 3 s are up.
        Helpers::OrvoEvents::MonoExtensions::SafeStop(*this, _noThanksRoutine);
        _noThanksRoutine = StartRoutine(ShowNoThanksLater());
        if (auto* display = coinDisplay.Get()) display->SetCoinText(_levelData.InitialCoinAmount);
        if (auto* progress = progressDisplay.Get()) progress->Show(_levelData);
        SetButtonsEnabled(true);
        return;
    }
    if (Platform::Node* node = confetti.Get()) node->SetActive(false);
    if (auto* progress = progressDisplay.Get()) progress->Hide();
    SetButtonsEnabled(false);
}

Platform::Routine SuccessView::ShowNoThanksLater() {
    co_await Platform::WaitSeconds{kNoThanksDelay};
    if (auto* button = noThanksButton.Get()) button->GetNode().SetActive(true);
}

void SuccessView::OnClaim() {
    if (!_adManager || !_adManager->IsRewardedReady()) {
        if (auto* info = Helpers::Notifications::InfoText::Instance())
            info->Show(Helpers::Notifications::InfoText::Type::NoRewarded);
        // The buttons are still enabled here, so the player can try again or decline.
        return;
    }
    SetButtonsEnabled(false);
    // Subscribed before the advertisement is requested, so that a result raised inside that call
    // is not missed.
    _adManager->OnRewardedResult.InvokeOnce += {this, &SuccessView::OnClaimResult};
    _adManager->ShowRewardedAd(Helpers::Ads::RewardedRequest("success_view", "claim_x3"));
}

// Any result but Completed pays nothing and gives both buttons back. On completion, earnings of
// 500 become 1500.
void SuccessView::OnClaimResult(Helpers::Ads::AdResult result, Helpers::Ads::RewardedRequest) {
    if (result != Helpers::Ads::AdResult::Completed) {
        SetButtonsEnabled(true);
        return;
    }
    // What the advertisement was watched for: the earnings three times over.
    AnimateEarnings(kClaimMultiplier * _levelData.EarningsInLevel);
}

void SuccessView::OnNoThanks() {
    SetButtonsEnabled(false);
    AnimateEarnings(_levelData.EarningsInLevel);
}

void SuccessView::AnimateEarnings(int64_t amount) {
    // The count-up shows coins the player really gets.
    if (_userDataManager) _userDataManager->CoinEarned(amount);
    if (auto* display = coinDisplay.Get()) display->AnimateText(amount, {}, kCountUpDelay);
    Game::Flow::GameStateManager* states = GameStateManager();
    // The callback captures the state machine's pointer and not the view. Without a claim
    // animation the state moves on at once, so the game does not get stuck here.
    if (auto* animation = claimAnimation.Get()) {
        animation->Play([states] {
            if (states) states->SuccessEnded();
        });
    } else if (states) {
        states->SuccessEnded();
    }
}

void SuccessView::SetButtonsEnabled(bool enabled) {
    if (auto* button = claimButton.Get()) button->isEnabled = enabled;
    if (auto* button = noThanksButton.Get()) button->isEnabled = enabled;
}

}  // namespace Game::Views
