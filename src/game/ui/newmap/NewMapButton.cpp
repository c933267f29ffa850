/*
 * Sells one map, or steps aside when the player is already on it. Awake settles which of the two
 * applies; Start then loads the price and the required destination count, draws the button and
 * listens for taps and coin changes. Each coin change runs ButtonControl, which sets visibility,
 * lock and look from the player's progress. A tap goes through ClickEvent to BuyMap, which records
 * the purchase, tells the map manager and hands over to the next node.
 */
#include "game/ui/newmap/NewMapButton.h"

#include "framework/analytics/AnalyticsEventNames.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/ButtonLook.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/user/MoneyText.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Game::UI {

Platform::Ref<NewMapButton> NewMapButton::_instance;

void NewMapButton::OnInject(const IncrementalButtonBase::Services& services) {
    _udm = services.udm;
    _analytics = services.analytics;
    // An absent service becomes an empty handle, which the later Get() checks skip.
    _maps = services.maps ? services.maps->HandleAs<Game::Map::MapManager>() : Platform::Ref<Game::Map::MapManager>{};
    _progress = services.progress ? services.progress->HandleAs<Game::Map::GameProgress>()
                                  : Platform::Ref<Game::Map::GameProgress>{};
}

bool NewMapButton::IsCurrentMap() const { return _udm && _udm->Progress.CurrentMapID == MapID; }

void NewMapButton::Awake() {
    _instance = HandleAs<NewMapButton>();
    // The map is already the player's current one, so the next node takes this one's place at once
    // and Start subscribes to nothing.
    if (!IsCurrentMap()) return;
    if (Platform::Node* next = _europaButton.Get()) next->SetActive(true);
    GetNode().SetActive(false);
}

void NewMapButton::Start() {
    if (!_udm || IsCurrentMap()) return;
    Initialize();
    // Needs the price and count from Initialize: with both still at zero, the lock would go and
    // the look would be chosen wrongly.
    ButtonControl();
    if (auto* button = _clickButton.Get()) button->OnClickEvent.SubscribeOnce += {this, &NewMapButton::ClickEvent};
    _udm->CoinChanged.SubscribeOnce += {this, &NewMapButton::ButtonControl};
}

void NewMapButton::OnDestroy() {
    if (_udm) _udm->CoinChanged -= {this, &NewMapButton::ButtonControl};
    if (auto* button = _clickButton.Get()) button->OnClickEvent -= {this, &NewMapButton::ClickEvent};
    if (_instance.Get() == this) _instance = nullptr;
}

void NewMapButton::Initialize() {
    if (const Game::Map::GameProgress* progress = _progress.Get()) {
        // The count belongs to the map before the one for sale, the price to the map itself: for
        // MapID 1 these are entries 0 and 1.
        _requiredMaxDestinationCount = progress->ZonePricedata.GetRequiredCount(MapID - 1);
        MapPrice = progress->ZonePricedata.GetMapPrice(MapID);
    }
    if (auto* text = _mapPriceText.Get()) text->SetString(Game::MoneyText::Of(MapPrice));
}

void NewMapButton::ButtonControl() {
    if (!_udm) return;
    if (Platform::CanvasGroup* group = _canvasGroup.Get()) {
        const bool shown = _udm->Progress.AirPlaneButtonLevel > 1;
        // Runs at every coin change, so the group is written only when its state really differs.
        if (group->Interactable() != shown || group->Alpha() != (shown ? 1.0f : 0.0f)) {
            group->SetAlpha(shown ? 1.0f : 0.0f);
            group->SetInteractable(shown);
            group->SetBlocksRaycasts(shown);
        }
    }
    // The lock is only taken away here; nothing in this class shows it again.
    if (_udm->Progress.DestinationButtonLevel >= _requiredMaxDestinationCount && !_isAnimation)
        if (Platform::Node* lock = _lockIcon.Get()) lock->SetActive(false);
    if (auto* look = _look.Get()) {
        using State = Helpers::UI::ButtonLookState;
        const bool shown = _udm->Progress.AirPlaneButtonLevel > 1;
        look->Show(!shown ? State::Hidden : (CanBuy() ? State::Active : State::Unaffordable));
    }
}

bool NewMapButton::CanBuy() const {
    // Exactly the price is enough: 500 coins buy a map that costs 500.
    return _udm && _udm->Progress.CoinAmount >= MapPrice &&
           _udm->Progress.DestinationButtonLevel == _requiredMaxDestinationCount;
}

void NewMapButton::ClickEvent() {
    // A button for map 2 or above ignores the tap, without the shake that an unaffordable one
    // gives.
    if (!_udm || MapID > 1) return;
    if (!CanBuy()) {
        if (auto* look = _look.Get()) look->Shake();
        return;
    }
    // Unsubscribed before buying, so that a coin change during the purchase does not redraw a
    // button that is about to go.
    _udm->CoinChanged -= {this, &NewMapButton::ButtonControl};
    BuyMap();
}

void NewMapButton::BuyMap() {
    if (!_udm) return;
    // Switched off first, so a second tap cannot pay twice.
    if (auto* button = _clickButton.Get()) button->SetEnabled(false);
    if (_analytics) _analytics->Event(Helpers::Analytics::AnalyticsEventNames::UnlockCanada);
    _udm->MapEarned(MapID, MapPrice);
    if (Game::Map::MapManager* maps = _maps.Get()) maps->PurchasedMap(MapID);
    // Tweens on this node end before it is hidden.
    GetEngine().tweens().KillTarget(GetNode());
    if (Platform::Node* next = _europaButton.Get()) next->SetActive(true);
    GetNode().SetActive(false);
    // Both counts are read from the player's progress, so they are refreshed only after MapEarned
    // has recorded the purchase.
    IncrementalInfo::UpdateDestinationAmount();
    IncrementalInfo::UpdateAirPlaneAmount();
}

}  // namespace Game::UI
