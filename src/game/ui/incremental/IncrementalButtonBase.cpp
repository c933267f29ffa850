/*
 * Carries what the purchase buttons share: price, affordability, rest timer, card look and the
 * advertisement alternative. OnInject must come before Awake, which subscribes to coin changes
 * only when player data is there; Start then connects the taps. Each frame advances the timers and
 * asks the derived class to choose between ActiveButton and InActiveButton, which refresh the
 * maximum state and draw the card. A tap goes through ButtonEvent to the derived ButtonClickEarn,
 * while a reward tap goes through RewardControl and the advertisement's result to RewardCompleted.
 * Derived classes supply the price through PriceControl.
 */
#include "game/ui/incremental/IncrementalButtonBase.h"

#include <glm/vec3.hpp>

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/ButtonLook.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/IncrementalPrice.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/user/MoneyText.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game::UI {

namespace {

constexpr float kPunchAmount = 0.1f;
constexpr float kPunchSeconds = 0.5f;
constexpr float kBadgePulseScale = 1.12f;
// This is the time of one direction; with the back-and-forth loop a whole pulse takes two seconds.
constexpr float kBadgePulseSeconds = 1.0f;
constexpr const char* kRewardSource = "incremental_reward";

}  // namespace

IncrementalButtonBase::~IncrementalButtonBase() = default;

// Services may be null. Scene components are held by handle and looked up at each use, so one that
// has been destroyed is skipped.
void IncrementalButtonBase::OnInject(const Services& services) {
    _udm = services.udm;
    _adManager = services.adManager;
    _analytics = services.analytics;
    _haptics = services.haptics ? services.haptics->HandleAs<Helpers::Haptic::HapticManager>()
                                : Platform::Ref<Helpers::Haptic::HapticManager>{};
    _infoText = services.infoText ? services.infoText->HandleAs<Helpers::Notifications::InfoText>()
                                  : Platform::Ref<Helpers::Notifications::InfoText>{};
    _maps = services.maps ? services.maps->HandleAs<Game::Map::MapManager>() : Platform::Ref<Game::Map::MapManager>{};
    _progress = services.progress ? services.progress->HandleAs<Game::Map::GameProgress>()
                                  : Platform::Ref<Game::Map::GameProgress>{};
}

Game::Map::MapManager* IncrementalButtonBase::Maps() const { return _maps.Get(); }

Game::Map::GameProgress* IncrementalButtonBase::Progress() const { return _progress.Get(); }

// True until RewardedTimerControl has set the flag in the player's data; without player data it is
// false.
bool IncrementalButtonBase::AdAlternativeWithheld() const {
    return _udm && !_udm->Progress.IncrementalRewardedFirstLogin;
}

// A balance equal to the price is enough: 100 coins buy at a price of 100. Without player data
// nothing is affordable.
bool IncrementalButtonBase::IsAffordable() const { return _udm && _udm->Progress.CoinAmount >= _buttonPrice; }

void IncrementalButtonBase::Awake() {
    Platform::Node& node = GetNode();
    if (auto* image = node.GetComponent<Platform::Image>()) _buttonImg = image->HandleAs<Platform::Image>();
    if (auto* button = node.GetComponent<Helpers::UI::ButtonBase>())
        _button = button->HandleAs<Helpers::UI::ButtonBase>();
    if (auto* group = node.GetComponent<Platform::CanvasGroup>())
        _canvasGroup = group->HandleAs<Platform::CanvasGroup>();
    if (auto* look = node.GetComponent<Helpers::UI::ButtonLook>())
        _cardLook = look->HandleAs<Helpers::UI::ButtonLook>();
    if (!_udm) return;
    // Remembering the map here keeps the first coin change from being taken for a change of map.
    // The subscription names the base method, but as it is virtual the derived override runs.
    _currentMapID = _udm->Progress.CurrentMapID;
    _udm->CoinChanged.SubscribeOnce += {this, &IncrementalButtonBase::NewMapPriceControl};
}

// Runs before the derived class has set its price, so the look chosen here is provisional; the
// derived Start calls PriceBaseControl afterwards to correct it.
void IncrementalButtonBase::Start() {
    MaxCapacityControl();
    ButtonActiveInactiveControl();
    if (Platform::Node* badge = _rewardedObj.Get())
        GetEngine()
            .tweens()
            .Scale(*badge, kBadgePulseScale, kBadgePulseSeconds)
            .SetLoops(-1, Platform::LoopType::Yoyo)
            .SetLink(*this);
    if (auto* reward = _rewardButton.Get())
        reward->OnClickEvent.SubscribeOnce += {this, &IncrementalButtonBase::RewardControl};
    if (auto* button = _button.Get()) {
        button->OnClickEvent.SubscribeOnce += {this, &IncrementalButtonBase::ButtonEvent};
        button->OnClickNotEnable.SubscribeOnce += {this, &IncrementalButtonBase::RefuseTap};
    }
}

// The timers advance before the look is chosen, so a wait that ends in this frame shows in this
// frame.
void IncrementalButtonBase::Update() {
    _buttonClickTimer += GetEngine().time().deltaTime;
    RewardedTimerControl();
    ButtonActiveInactiveControl();
}

void IncrementalButtonBase::OnDestroy() {
    // The player's data outlives the play scene; the buttons' own events go with their nodes.
    if (_udm) _udm->CoinChanged -= {this, &IncrementalButtonBase::NewMapPriceControl};
    if (auto* reward = _rewardButton.Get()) reward->OnClickEvent -= {this, &IncrementalButtonBase::RewardControl};
    if (auto* button = _button.Get()) {
        button->OnClickEvent -= {this, &IncrementalButtonBase::ButtonEvent};
        button->OnClickNotEnable -= {this, &IncrementalButtonBase::RefuseTap};
    }
}

// An unaffordable card can stay enabled for its advertisement, so taps arrive here that must not
// buy. With a wait of 5 seconds, a tap at 4.9 shakes the card and one at 5.0 buys if the coins
// suffice. _isMax is left to the derived ButtonClickEarn.
void IncrementalButtonBase::ButtonEvent() {
    if (_buttonClickTimer >= _clickButtonWaitTime && IsAffordable())
        ButtonClickEarn();
    else
        RefuseTap();
}

void IncrementalButtonBase::RefuseTap() {
    if (auto* look = _cardLook.Get()) look->Shake();
}

// Translates the chosen look into a card state. Disabled covers several cases and is settled
// below, with the maximum taking precedence over a running rest.
void IncrementalButtonBase::ShowLook() {
    auto* look = _cardLook.Get();
    if (!look) return;
    using State = Helpers::UI::ButtonLookState;
    switch (_look) {
        case Look::Active: look->Show(State::Active); return;
        case Look::Unaffordable: look->Show(State::Unaffordable); return;
        case Look::Hidden: look->Show(State::Hidden); return;
        case Look::Disabled: break;
    }
    if (_isMax) {
        look->Show(State::Max);
    } else if (_buttonClickTimer < _clickButtonWaitTime && _clickButtonWaitTime > 0.0f) {
        // Passes the share of the wait still left: 2 seconds into a 5-second wait gives 0.6. The
        // test for a positive wait keeps the division valid.
        look->Show(State::Resting, 1.0f - _buttonClickTimer / _clickButtonWaitTime);
    } else {
        look->Show(State::Unaffordable);
    }
}

// Derived overrides call this first and then ButtonClickEarn, so _isRewarded is already set when
// the purchase is booked.
void IncrementalButtonBase::RewardCompleted() {
    SetButtonsSwitchedOn(true);
    _isRewarded = true;
}

void IncrementalButtonBase::SetLook(const std::string& iconBg, const std::string& buttonBg,
                                    const std::string& priceBg) {
    // Runs every frame: only a change is written.
    auto set = [](Platform::Image* image, const std::string& sprite) {
        if (image && image->Sprite() != sprite) image->SetSprite(sprite);
    };
    set(_buttonImg.Get(), buttonBg);
    set(_iconImg.Get(), iconBg);
    set(_priceBgImg.Get(), priceBg);
}

void IncrementalButtonBase::ActiveButton() {
    // _lookChosen tells a look that was applied from the mere initial value of _look, so the first
    // call always writes the sprites and group settings.
    const bool wasActive = _look == Look::Active && _lookChosen;
    _look = Look::Active;
    _lookChosen = true;
    if (Platform::Node* badge = _rewardedObj.Get()) badge->SetActive(false);
    // Only the change into the active look touches the button, as this runs every frame.
    if (!wasActive) {
        if (auto* button = _button.Get()) button->isEnabled = true;
        SetLook(_activeIconBg, _activeButtonBg, _activePriceBg);
        if (auto* group = _canvasGroup.Get()) {
            group->SetInteractable(true);
            group->SetAlpha(1.0f);
            group->SetBlocksRaycasts(true);
        }
    }
    // Must come before ShowLook, which reads the _isMax that this call updates.
    MaxCapacityControl();
    ShowLook();
}

// isAlphaZero wins and hides the card; otherwise isRewarded selects the unaffordable look, and
// neither gives the disabled one. Both flags also decide whether the card can still be tapped.
void IncrementalButtonBase::InActiveButton(bool isAlphaZero, bool isRewarded) {
    _look = isAlphaZero ? Look::Hidden : (isRewarded ? Look::Unaffordable : Look::Disabled);
    _lookChosen = true;
    auto* button = _button.Get();
    auto* group = _canvasGroup.Get();
    Platform::Node* badge = _rewardedObj.Get();
    // When isRewarded is set but the advertisement alternative is still withheld, neither branch
    // runs, and button, group and badge keep the state they had.
    if (!isRewarded) {
        if (button) button->isEnabled = false;
        if (group) group->SetInteractable(false);
        if (badge) badge->SetActive(false);
    } else if (_udm && _udm->Progress.IncrementalRewardedFirstLogin) {
        if (button) button->isEnabled = true;
        if (group) group->SetInteractable(true);
        if (badge) badge->SetActive(true);
    }
    SetLook(_inactiveIconBg, _inactiveButtonBg, _inactivePriceBg);
    if (group) {
        group->SetAlpha(isAlphaZero ? 0.0f : 1.0f);
        // An invisible group could still catch taps, so blocking is switched off together with the
        // alpha.
        group->SetBlocksRaycasts(!isAlphaZero);
    }
    MaxCapacityControl();
    ShowLook();
}

void IncrementalButtonBase::ButtonAnimation() {
    if (auto* haptics = _haptics.Get()) haptics->Play(Platform::HapticTypes::MediumImpact);
    auto* button = _button.Get();
    Platform::Node& node = button ? button->GetNode() : GetNode();
    auto& tweens = GetEngine().tweens();
    // A quick second tap would otherwise start its punch from a half-scaled node; stopping the old
    // tween and restoring scale 1 gives each punch the same start.
    tweens.KillTarget(node);
    node.SetLocalScale(glm::vec3(1.0f));
    tweens.PunchScale(node, glm::vec3(kPunchAmount), kPunchSeconds, 1, 1.0f).SetEase(Platform::Ease::InOutQuad);
}

// Offers the advertisement just when coins are short and the first-login wait is over. If no
// advertisement is ready, the player gets a notice and the buttons stay on.
void IncrementalButtonBase::RewardControl() {
    if (!_udm || IsAffordable() || !_udm->Progress.IncrementalRewardedFirstLogin) return;
    ButtonAnimation();
    if (!_adManager || !_adManager->IsRewardedReady()) {
        if (auto* info = _infoText.Get()) info->Show(Helpers::Notifications::InfoText::Type::NoRewarded);
        return;
    }
    // Both buttons are off while the advertisement runs, so no second request or purchase can
    // start; OnRewardedResult leads to switching them on again for either outcome.
    SetButtonsSwitchedOn(false);
    // The result may come after the play scene is gone: the handle tells.
    _adManager->OnRewardedResult.InvokeOnce +=
        [self = HandleAs<IncrementalButtonBase>()](Helpers::Ads::AdResult result, Helpers::Ads::RewardedRequest&) {
            if (auto* button = self.Get()) button->OnRewardedResult(result);
        };
    // Called after the handler is attached, so a result delivered during this very call is not
    // missed.
    _adManager->ShowRewardedAd(Helpers::Ads::RewardedRequest(kRewardSource, IncrementalTypeName(_incrementalType)));
}

// Anything but Completed counts as skipped: the buttons come back, but nothing is bought. On
// completion the virtual RewardCompleted makes the purchase before the claim is reported.
void IncrementalButtonBase::OnRewardedResult(Helpers::Ads::AdResult result) {
    const std::string name = IncrementalTypeName(_incrementalType);
    if (result == Helpers::Ads::AdResult::Completed) {
        RewardCompleted();
        if (_analytics) _analytics->Event(name + "_rw_button_claimed");
        return;
    }
    SetButtonsSwitchedOn(true);
    if (_analytics) _analytics->Event(name + "_rw_button_skipped");
}

void IncrementalButtonBase::SetButtonsSwitchedOn(bool on) {
    if (auto* button = _button.Get()) button->SetEnabled(on);
    if (auto* reward = _rewardButton.Get()) reward->SetEnabled(on);
}

// Each button counts its own time, but the flag lives in the shared player data, so the first
// button to reach the limit opens the alternative for the others too. Once it is set, the method
// returns at once.
void IncrementalButtonBase::RewardedTimerControl() {
    if (!_udm || _udm->Progress.IncrementalRewardedFirstLogin) return;
    _firstLoginRewardedTimer += GetEngine().time().deltaTime;
    if (_firstLoginRewardedTimer >=
        static_cast<float>(Game::Config::IncrementalConstants::values.RewardedFirstLoginTimerLimit)) {
        _udm->Progress.IncrementalRewardedFirstLogin = true;
        _firstLoginRewardedTimer = 0.0f;
    }
}

// The order matters: the price comes first, then MaxCapacityControl sets _isMax and the text, and
// finally the look is chosen from both.
void IncrementalButtonBase::PriceControl(int32_t startPrice, int32_t val, int32_t level, float multiply,
                                         int32_t startLevelIndex) {
    _buttonPrice = Game::Config::IncrementalPrice::Of(startPrice, val, level, multiply, startLevelIndex);
    MaxCapacityControl();
    ButtonActiveInactiveControl();
}

void IncrementalButtonBase::SetPriceText(const std::string& text) {
    if (auto* price = _priceText.Get(); price && price->String() != text) price->SetString(text);
}

void IncrementalButtonBase::SetPriceTextToPrice() {
    // The buttons show their price every frame and it changes only with a purchase: written once.
    if (_formattedPrice != _buttonPrice) {
        _formattedPriceText = Game::MoneyText::Of(_buttonPrice);
        _formattedPrice = _buttonPrice;
    }
    // Called even when the price is unchanged, because a derived class may have put another text,
    // such as the zone notice, in its place.
    SetPriceText(_formattedPriceText);
}

}  // namespace Game::UI
