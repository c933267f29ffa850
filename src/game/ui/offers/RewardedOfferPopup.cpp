/*
 * Runs one showing of the popup at a time, from an offer's request to the player's answer. OnShow
 * either refuses through its out flag or opens the panel, hides the way out for a while and
 * connects the buttons. A claim goes through the ad manager and comes back in OnClaimResult, while
 * a no thanks ends the showing at once. Both endings raise an event first and clear the listeners
 * of both events afterwards, so an offer has to subscribe again for its next showing.
 */
#include "game/ui/offers/RewardedOfferPopup.h"

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/events/MonoExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/ui/ButtonBase.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game::UI {

Platform::Ref<RewardedOfferPopup> RewardedOfferPopup::_instance;

namespace {

template <class T>
Platform::Ref<T> HandleOf(T* component) {
    // A null service becomes an empty Ref, so later uses need only the usual Get() check. The
    // template keyword is required because HandleAs is called on a dependent type.
    return component ? component->template HandleAs<T>() : Platform::Ref<T>{};
}

// Calling an empty std::function throws, so an unset gate is tested first and counts as no.
bool Asks(const std::function<bool()>& gate) { return gate && gate(); }

}  // namespace

const char* RewardedOfferPopup::TitleOf(OfferType offerType) {
    switch (offerType) {
        case OfferType::X2SpeedOffer: return "X2 SPEED";
        case OfferType::SpecialJetOffer: return "STAR PILOT";
        case OfferType::X2IncomeOffer: return "X2 INCOME";
        case OfferType::AutoClickSpeedOffer: return "AUTO CLICK SPEED";
        case OfferType::UnlockNewPlaneOffer: return "UNLOCK NEW PLANE";
        case OfferType::AddMergeAfterNewPlane: break;
    }
    // Null tells OnShow to leave both the title and the picture alone.
    return nullptr;
}

int32_t RewardedOfferPopup::ContainerOf(OfferType offerType) {
    switch (offerType) {
        case OfferType::X2SpeedOffer: return 2;
        case OfferType::SpecialJetOffer: return 1;
        case OfferType::X2IncomeOffer: return 3;
        case OfferType::AutoClickSpeedOffer: return 0;
        case OfferType::UnlockNewPlaneOffer: return 4;
        case OfferType::AddMergeAfterNewPlane: break;
    }
    // No container has this index, so passing it to ActiveContainer would hide them all; OnShow
    // never gets that far, since the same offer has no title.
    return -1;
}

// The ad manager, the user data and the analytics are kept as plain pointers and must stay alive
// as long as the popup uses them. A later injection of another popup replaces the instance.
void RewardedOfferPopup::OnInject(const Services& services) {
    _instance = HandleAs<RewardedOfferPopup>();
    _adManager = services.adManager;
    _udm = services.udm;
    _analytics = services.analytics;
    _haptics = HandleOf(services.haptics);
    _infoText = HandleOf(services.infoText);
    _gates = services.gates;
}

void RewardedOfferPopup::Awake() { SetPanelActive(false); }

// IsOpen is tested first, so a closed popup leaves the back request untaken. The isEnabled test
// matters while an advertisement runs: the buttons are disabled then, and going back must not end
// the showing before its result arrives.
void RewardedOfferPopup::Update() {
    if (!IsOpen() || !GetEngine().input().TakeBackRequest()) return;
    const auto* noThanks = _noThanksButton.Get();
    if (IsNoThanksShown() && noThanks && noThanks->isEnabled) NoThanksButton();
}

void RewardedOfferPopup::OnDestroy() {
    if (auto* claim = _rewardButton.Get()) claim->OnClickEvent -= {this, &RewardedOfferPopup::ClaimButton};
    if (auto* noThanks = _noThanksButton.Get()) noThanks->OnClickEvent -= {this, &RewardedOfferPopup::NoThanksButton};
}

// The first reason that applies wins, and the gates are asked only when the popup is neither open
// nor held.
std::string RewardedOfferPopup::RefusalReason() const {
    if (IsOpen()) return "open";
    if (_held) return "held";
    if (Asks(_gates.cameraAway)) return "camera";
    if (Asks(_gates.otherPopupOpen)) return "popup";
    if (Asks(_gates.leaderboardOpen)) return "leaderboard";
    return {};
}

// The open state is read from the panel rather than kept in a flag, so a panel under an inactive
// parent counts as closed, as does a missing one.
bool RewardedOfferPopup::IsOpen() const {
    const Platform::Node* panel = _popupPanel.Get();
    return panel && panel->ActiveInHierarchy();
}

bool RewardedOfferPopup::IsNoThanksShown() const {
    const auto* noThanks = _noThanksButton.Get();
    return IsOpen() && noThanks && noThanks->GetNode().ActiveInHierarchy();
}

void RewardedOfferPopup::OnShow(bool isActive, OfferType offerType, bool& activeWait) {
    // Closing always closes; only an opening can be refused.
    if (isActive && !RefusalReason().empty()) {
        // The flag is only ever raised here and never lowered, so the caller must pass it in as
        // false to tell an opening from a refusal.
        activeWait = true;
        return;
    }
    SetButtonsEnabled(true);
    SetPanelActive(isActive);
    // A delay still pending from the last showing must not reveal the button early: if that
    // showing opened 1.5 seconds ago, its delay would fire 0.5 seconds into this one instead of
    // after the full 2.
    if (isActive) {
        // Every showing hides its way out for the first seconds, whatever an earlier showing left.
        Helpers::OrvoEvents::MonoExtensions::SafeStop(*this, _noThanksDelay);
        if (auto* noThanks = _noThanksButton.Get()) noThanks->GetNode().SetActive(false);
        _noThanksDelay = Helpers::OrvoEvents::MonoExtensions::InvokeWithDelay(*this, kNoThanksDelay, [this] {
            _noThanksDelay = {};
            if (auto* noThanks = _noThanksButton.Get()) noThanks->GetNode().SetActive(true);
        });
        _offerType = offerType;
        Subscribe();
        if (const char* title = TitleOf(offerType)) {
            if (auto* text = _titleText.Get()) text->SetString(title);
            ActiveContainer(ContainerOf(offerType));
        }
    } else {
        UnSubscribe();
    }
    // Reached by openings and by closings through OnShow, but not by refusals, which have returned
    // already.
    if (_udm) _udm->Save();
}

void RewardedOfferPopup::ClaimButton() {
    if (auto* haptics = _haptics.Get()) haptics->Play(Platform::HapticTypes::MediumImpact);
    if (!_adManager || !_adManager->IsRewardedReady()) {
        // The popup stays open with no thanks as the way out.
        if (auto* info = _infoText.Get()) info->Show(Helpers::Notifications::InfoText::Type::NoRewarded);
        return;
    }
    // Both buttons stay off until OnClaimResult, so neither a second claim nor a no thanks can
    // come in during the advertisement.
    SetButtonsEnabled(false);
    // The handler is added before the advertisement is shown, so even an immediate result finds
    // it. It holds a handle instead of this, because the popup may be destroyed before the result
    // comes.
    _adManager->OnRewardedResult.InvokeOnce +=
        [self = HandleAs<RewardedOfferPopup>()](Helpers::Ads::AdResult result, Helpers::Ads::RewardedRequest&) {
            if (auto* popup = self.Get()) popup->OnClaimResult(result);
        };
    _adManager->ShowRewardedAd(Helpers::Ads::RewardedRequest(kRewardSource, std::string(MemberName(_offerType))));
}

// The event goes out while the panel is still up and before UnSubscribe, which would drop the very
// listeners it is meant for. A listener that asks for another showing at that moment is refused as
// open.
void RewardedOfferPopup::OnClaimResult(Helpers::Ads::AdResult result) {
    if (result == Helpers::Ads::AdResult::Completed) {
        _rewardButtonEvent.SafeInvoke();
        Event("_popup_claimed");
        SetButtonsEnabled(true);
    } else {
        // A skipped or failed advertisement is a no thanks for the offer that asked.
        _noThanksButtonEvent.SafeInvoke();
        SetButtonsEnabled(true);
        Event("_popup_skipped");
    }
    SetPanelActive(false);
    UnSubscribe();
}

// The event must come before UnSubscribe for its listeners to hear it. The buttons stay disabled
// after closing, until the next OnShow enables them.
void RewardedOfferPopup::NoThanksButton() {
    _noThanksButtonEvent.SafeInvoke();
    UnSubscribe();
    SetButtonsEnabled(false);
    SetPanelActive(false);
    Event("_popup_noThanks");
}

void RewardedOfferPopup::Subscribe() {
    if (auto* claim = _rewardButton.Get()) claim->OnClickEvent.InvokeOnce += {this, &RewardedOfferPopup::ClaimButton};
    if (auto* noThanks = _noThanksButton.Get())
        noThanks->OnClickEvent.SubscribeOnce += {this, &RewardedOfferPopup::NoThanksButton};
}

// Also empties the popup's own two events, so no offer hears the answer to a later offer's
// showing.
void RewardedOfferPopup::UnSubscribe() {
    if (auto* claim = _rewardButton.Get()) claim->OnClickEvent -= {this, &RewardedOfferPopup::ClaimButton};
    if (auto* noThanks = _noThanksButton.Get()) noThanks->OnClickEvent -= {this, &RewardedOfferPopup::NoThanksButton};
    _rewardButtonEvent.Clear();
    _noThanksButtonEvent.Clear();
}

// Exactly the container at the index is shown; an index outside the list hides all of them.
void RewardedOfferPopup::ActiveContainer(int32_t index) {
    for (size_t i = 0; i < _containers.size(); ++i)
        if (Platform::Node* container = _containers[i].Get()) container->SetActive(static_cast<int32_t>(i) == index);
}

// Levels count from 0 here and from 1 in the caption, so level 4 uses the fifth picture and reads
// LEVEL 5. A level without a picture changes nothing.
void RewardedOfferPopup::MergeOffer(int32_t levelID) {
    if (levelID < 0 || static_cast<size_t>(levelID) >= _planeList.size()) return;
    if (auto* image = _planeImgMergeOffer.Get()) image->SetSprite(_planeList[static_cast<size_t>(levelID)]);
    if (auto* caption = _planeCaption.Get()) caption->SetString("LEVEL " + std::to_string(levelID + 1));
}

void RewardedOfferPopup::SetButtonsEnabled(bool enabled) {
    if (auto* claim = _rewardButton.Get()) claim->isEnabled = enabled;
    if (auto* noThanks = _noThanksButton.Get()) noThanks->isEnabled = enabled;
}

void RewardedOfferPopup::SetPanelActive(bool active) {
    if (Platform::Node* panel = _popupPanel.Get()) panel->SetActive(active);
}

void RewardedOfferPopup::Event(const std::string& suffix) const {
    if (_analytics) _analytics->Event(std::string(MemberName(_offerType)) + suffix);
}

}  // namespace Game::UI
