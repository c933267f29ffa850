/*
 * Carries an offer from proposal to boost and back. A scheduled routine asks the shared popup to
 * propose the offer, or the player taps the button and watches an advertisement; both ways end in
 * UsedOffer. Update then counts a timed boost down to NotUsedOffer, while an untimed one is ended
 * by its subclass. OnInstaller has to come first, since the later steps use the services and
 * handles it stores.
 */
#include "game/ui/offers/RewardedOfferButtonBase.h"

#include <string>

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/ButtonLook.h"
#include "game/config/RewardedConstants.h"
#include "game/map/MapManager.h"
#include "game/ui/offers/IRewardedOfferPopup.h"
#include "game/ui/offers/RewardedOfferTimer.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"

namespace Game::UI {

using Game::Config::RewardedConstants;

namespace {

// Turns a null component into an empty handle, so that optional services need no test at
// installation.
template <class T>
Platform::Ref<T> HandleOf(T* component) {
    return component ? component->template HandleAs<T>() : Platform::Ref<T>{};
}

}  // namespace

RewardedOfferButtonBase::~RewardedOfferButtonBase() = default;

void RewardedOfferButtonBase::OnInstaller(const Services& services) {
    // These three are kept as given and only tested for null, while the scene's components are
    // held by handle and looked up at each use.
    _adManager = services.adManager;
    _udm = services.udm;
    _analytics = services.analytics;
    _haptics = HandleOf(services.haptics);
    _infoText = HandleOf(services.infoText);
    _maps = HandleOf(services.maps);
    // The interface is not itself a component, so the popup is held as one and cast back in
    // OfferPopup. Anything that does not implement the interface is dropped here.
    _offerPopup = services.offerPopup && dynamic_cast<IRewardedOfferPopup*>(services.offerPopup)
                      ? services.offerPopup->Handle()
                      : Platform::Ref<Platform::Component>{};
    Platform::Node& node = GetNode();
    _canvasGroup = HandleOf(node.GetComponent<Platform::CanvasGroup>());
    _rewardedOfferTimer = HandleOf(node.GetComponentInChildren<RewardedOfferTimer>(true));
    // A countdown among the children is what makes a boost timed; without one, Update never ends
    // it.
    _isPurchasedTimerControl = !_rewardedOfferTimer.expired();
}

RewardedOfferTimer* RewardedOfferButtonBase::Timer() const { return _rewardedOfferTimer.Get(); }

Game::Map::MapManager* RewardedOfferButtonBase::Maps() const { return _maps.Get(); }

IRewardedOfferPopup* RewardedOfferButtonBase::OfferPopup() const {
    return dynamic_cast<IRewardedOfferPopup*>(_offerPopup.Get());
}

void RewardedOfferButtonBase::Awake() {
    // Comes first because it fills the wait and the first-login flag that the schedule reads.
    CreationValues();
    if (SchedulesPopups()) StartPopupControl(_showPopupFirstLoginTimer);
}

void RewardedOfferButtonBase::Start() {
    // A virtual call, so subclasses also begin from their unboosted state.
    NotUsedOffer();
    if (auto* button = _rewardButton.Get()) {
        button->OnClickEvent.SubscribeOnce += {this, &RewardedOfferButtonBase::ButtonClick};
        button->OnClickNotEnable.SubscribeOnce += {this, &RewardedOfferButtonBase::RefusedTap};
    }
    ShowLook();
}

void RewardedOfferButtonBase::Update() {
    if (_isRewarded && _isPurchasedTimerControl) {
        _timer -= GetEngine().time().deltaTime;
        if (auto* timer = Timer()) timer->TimerCounter(_timer, _timerLimit);
        // NotUsedOffer clears _isRewarded, so the end is handled once. The countdown may be given
        // a value slightly below zero just before.
        if (_timer <= 0.0f) NotUsedOffer();
    }
    ShowLook();
}

void RewardedOfferButtonBase::ShowLook() {
    auto* look = _look.Get();
    if (!look) return;
    using Helpers::UI::ButtonLookState;
    // A running boost takes precedence over dimming. The fill is the share of time left, 45 of 60
    // seconds giving 0.75; an untimed boost or a zero limit shows it full, which also avoids
    // dividing by zero.
    if (_isRewarded)
        look->Show(ButtonLookState::Resting,
                   _isPurchasedTimerControl && _timerLimit > 0.0f ? _timer / _timerLimit : 1.0f);
    else
        look->Show(IsDimmed() ? ButtonLookState::Unaffordable : ButtonLookState::Active);
}

void RewardedOfferButtonBase::RefusedTap() {
    if (auto* look = _look.Get()) look->Shake();
}

void RewardedOfferButtonBase::OnDestroy() {
    if (auto* button = _rewardButton.Get()) {
        button->OnClickEvent -= {this, &RewardedOfferButtonBase::ButtonClick};
        button->OnClickNotEnable -= {this, &RewardedOfferButtonBase::RefusedTap};
    }
    if (auto* popup = OfferPopup()) popup->RewardButtonEvent() -= {this, &RewardedOfferButtonBase::UsedOffer};
}

void RewardedOfferButtonBase::ButtonClick() {
    // A dimmed offer cannot be had now (the other speed boost runs, or the special jet flies).
    if (auto* group = _canvasGroup.Get(); group && group->Alpha() < 1.0f) return;
    // Saved before the advertisement takes over the screen.
    if (_udm) _udm->Save();
    if (auto* haptics = _haptics.Get()) haptics->Play(Platform::HapticTypes::MediumImpact);
    if (!_adManager || !_adManager->IsRewardedReady()) {
        if (auto* info = _infoText.Get()) info->Show(Helpers::Notifications::InfoText::Type::NoRewarded);
        return;
    }
    // Disabled before the request, so a second tap cannot ask for another advertisement while this
    // one is pending.
    SetRewardButtonEnabled(false);
    // The answer may come after the play scene is gone: the handle tells.
    _adManager->OnRewardedResult.InvokeOnce +=
        [self = HandleAs<RewardedOfferButtonBase>()](Helpers::Ads::AdResult result, Helpers::Ads::RewardedRequest&) {
            if (auto* button = self.Get()) button->OnRewardedResult(result);
        };
    // Requested after the handler is in place, so that even an immediate answer is received.
    _adManager->ShowRewardedAd(Helpers::Ads::RewardedRequest(kRewardSource, std::string(MemberName(_offerType))));
}

// Only a completed advertisement starts the boost; any other result gives the button back. The
// events are named after the offer, for example "X2IncomeOffer_claimed" or
// "X2IncomeOffer_skipped".
void RewardedOfferButtonBase::OnRewardedResult(Helpers::Ads::AdResult result) {
    const std::string name(MemberName(_offerType));
    if (result == Helpers::Ads::AdResult::Completed) {
        SetRewardButtonEnabled(false);
        UsedOffer();
        if (_analytics) _analytics->Event(name + "_claimed");
        return;
    }
    SetRewardButtonEnabled(true);
    if (_analytics) _analytics->Event(name + "_skipped");
}

// Reached from the button's advertisement and directly from the popup's event, so it disables the
// button itself. A timed boost starts with its full time, and _usedOffer keeps ShowPopup from
// proposing it meanwhile.
void RewardedOfferButtonBase::UsedOffer() {
    _isRewarded = true;
    if (_isPurchasedTimerControl) {
        _timer = _timerLimit;
        if (auto* timer = Timer()) {
            timer->SetShown(true);
            timer->TimerCounter(_timer, _timerLimit);
        }
    }
    SetRewardButtonEnabled(false);
    _usedOffer = true;
}

// Serves as both the initial reset and the end of a boost, so it must be harmless when nothing was
// running.
void RewardedOfferButtonBase::NotUsedOffer() {
    _isRewarded = false;
    if (_isPurchasedTimerControl) {
        _timer = _timerLimit;
        if (auto* timer = Timer()) timer->SetShown(false);
    }
    SetRewardButtonEnabled(true);
    _usedOffer = false;
}

void RewardedOfferButtonBase::SetRewardButtonEnabled(bool enabled) {
    if (auto* button = _rewardButton.Get()) button->isEnabled = enabled;
}

void RewardedOfferButtonBase::ShowRewardButtonObject(bool shown) {
    if (auto* button = _rewardButton.Get()) button->GetNode().SetActive(shown);
}

void RewardedOfferButtonBase::SetDimmed(bool dimmed) {
    auto* group = _canvasGroup.Get();
    if (!group) return;
    group->SetInteractable(!dimmed);
    group->SetBlocksRaycasts(!dimmed);
    // ButtonClick and IsDimmed recognise dimming by this opacity, so kDimmedAlpha must lie
    // strictly between 0 and 1.
    group->SetAlpha(dimmed ? kDimmedAlpha : 1.0f);
}

bool RewardedOfferButtonBase::IsDimmed() const {
    const auto* group = _canvasGroup.Get();
    // Zero opacity counts as hidden, not as dimmed.
    return group && group->Alpha() > 0.0f && group->Alpha() < 1.0f;
}

bool RewardedOfferButtonBase::IsShown() const {
    const auto* button = _rewardButton.Get();
    return button && button->GetNode().ActiveInHierarchy() &&
           Platform::CanvasGroup::EffectiveAlpha(button->GetNode()) > 0.0f;
}

void RewardedOfferButtonBase::StartPopupControl(float time) {
    // The flag is passed by value, so a later change affects only the next scheduled run.
    StartRoutine(ActiveButtonPopupControl(time, _showPopupRewardisFirstLogin));
}

// An offer proposed before keeps its button visible and waits the extra common delay: 60 seconds
// plus a delay of 30 makes 90. One not yet proposed stays hidden and waits only its own time.
Platform::Routine RewardedOfferButtonBase::ActiveButtonPopupControl(float time, bool isShowRewardButton) {
    if (isShowRewardButton) {
        ShowRewardButtonObject(true);
        // With the common delay switched off, an offer whose button is already shown schedules no
        // further popup.
        if (!RewardedConstants::values.IsAllOfferDelay) co_return;
        co_await Platform::WaitSeconds{time + RewardedConstants::values.AllOfferDelayLimit};
    } else {
        ShowRewardButtonObject(false);
        co_await Platform::WaitSeconds{time};
    }
    ShowPopup();
}

Platform::Routine RewardedOfferButtonBase::ShowPopup(float time) {
    // The button may be destroyed during the wait, so it is looked up again through the handle
    // afterwards.
    const auto self = HandleAs<RewardedOfferButtonBase>();
    co_await Platform::WaitSeconds{time};
    if (auto* button = self.Get()) button->ShowPopup();
}

bool RewardedOfferButtonBase::AskPopup() {
    IRewardedOfferPopup* popup = OfferPopup();
    if (!popup) return false;
    // Starts clear because the popup sets it only on refusal. A missing popup counts as a refusal
    // too.
    bool activeWait = false;
    popup->OnShow(true, _offerType, activeWait);
    return !activeWait;
}

void RewardedOfferButtonBase::ShowPopup() {
    // Divides the wait after a failed proposal: 60 seconds become 15 to 30, before any common
    // delay.
    float r = GetEngine().random().Range(2.0f, 4.0f);
    bool asked = false;
    bool proposed = false;
    // A boost that runs is not offered again until it has ended: taken twice, a speed boost would
    // double the doubled speed, and a second jet would leave the first without its end.
    if (!_usedOffer) {
        switch (_offerType) {
            case OfferType::X2SpeedOffer:
            case OfferType::AutoClickSpeedOffer:
                if (!BlockedByOtherOffer()) proposed = asked = AskPopup();
                break;
            case OfferType::SpecialJetOffer: {
                const int32_t level = _udm ? _udm->Progress.DestinationButtonLevel : 0;
                if (level < RewardedConstants::values.SpecialJetShowPopupDestinationLimit) return;
                proposed = asked = AskPopup();
                // Replaces the stored wait for later runs as well; with r at 1, a refused jet
                // waits that time in full.
                _showPopupFirstLoginTimer = kSpecialJetRepeatWait;
                r = 1.0f;
                break;
            }
            case OfferType::X2IncomeOffer: proposed = asked = AskPopup(); break;
            // Other offers use no popup here: they count as proposed, which reveals their button,
            // but subscribe to nothing.
            default: proposed = true; break;
        }
    }
    if (!proposed) {
        StartPopupControl(_showPopupFirstLoginTimer / r);
        return;
    }
    if (!_showPopupRewardisFirstLogin) {
        if (_udm) _udm->OfferFirstLoginShowPopupEarned(_offerType);
        // Set before the next schedule starts; otherwise that run would hide the button just
        // revealed.
        _showPopupRewardisFirstLogin = true;
        ShowRewardButtonObject(true);
    }
    if (SchedulesPopups()) StartPopupControl(_showPopupFirstLoginTimer);
    // A completed advertisement in the popup starts the boost; the subscription lasts this showing.
    if (asked)
        if (auto* popup = OfferPopup())
            popup->RewardButtonEvent().SubscribeOnce += {this, &RewardedOfferButtonBase::UsedOffer};
}

}  // namespace Game::UI
