/*
 * Carries a zone's lock from set-up to purchase. Initialize must come first: it stores the user
 * data, price and required level that the other methods read. While the zone is locked, coin
 * changes rerun ButtonControl, which sets what the player sees, and a tap runs ClickEvent, which
 * checks the conditions again before charging. Both an open zone and a bought one end in Hide, the
 * first at once and the second after a delay.
 */
#include "game/map/ZoneLockButton.h"

#include <string>

#include "framework/analytics/AnalyticsEventNames.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/ui/ButtonBase.h"
#include "game/map/GameProgress.h"
#include "game/map/MapCameraCuts.h"
#include "game/map/MapManager.h"
#include "game/map/MarkerZoomWatcher.h"
#include "game/map/ZonePriceData.h"
#include "game/ui/zone/Button_UnlockZoneButton.h"
#include "game/user/MoneyText.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"

namespace Game::Map {

ZoneLockButton::~ZoneLockButton() = default;

void ZoneLockButton::Initialize(Helpers::User::UserDataManager& udm, int32_t mapID, int32_t zoneID,
                                const ZonePriceData& zonePriceData, Platform::Ref<Platform::FilledPolygon> zoneSprite) {
    _udm = &udm;
    _mapID = mapID;
    _zoneID = zoneID;
    _zoneSprite = std::move(zoneSprite);
    // Both are zeroed first because the lookup leaves them untouched when the table has no such
    // zone.
    _requiredDestinationCount = 0;
    _zonePrice = 0;
    zonePriceData.GetPriceRequiredCount(mapID, zoneID, _requiredDestinationCount, _zonePrice);
    // Taken before ButtonControl runs, which compares the level with it; otherwise a level already
    // reached at set-up would count as new and start the hint.
    _tempDestinationButtonLevel = udm.Progress.DestinationButtonLevel;
    ButtonControl();
    MapZoneControl();
    if (!_isLock) {
        HideButton(false, 0.0f);
    } else {
        if (auto* button = _clickButton.Get()) {
            button->OnClickEvent.SubscribeOnce += {this, &ZoneLockButton::ClickEvent};
            button->SetEnabled(true);
        }
        udm.CoinChanged.SubscribeOnce += {this, &ZoneLockButton::ButtonControl};
    }
    // The first zone is never bought, so it has no price to show.
    if (zoneID == 0) SetPricePanelShown(false);
    // Until this copies the base scale, the scale in use is 0 and LateUpdate would shrink the
    // badge to nothing.
    _scaleMode.Initialize();
}

void ZoneLockButton::MapZoneControl() {
    // When the count is 2, zones 0 to 2 are open and zone 3 is locked.
    _isLock = _udm && GameProgress::GetMapZoneCount(_udm->Progress, _mapID) < _zoneID;
}

bool ZoneLockButton::IsCurrentMap() const { return _udm && _udm->Progress.CurrentMapID == _mapID; }

void ZoneLockButton::ButtonControl() {
    if (!_udm) return;
    if (_zoneID == 0) {
        ActiveButton(false);
        SetTakesTaps(false);
        return;
    }
    const int32_t level = _udm->Progress.DestinationButtonLevel;
    // The level must match exactly: a zone asking for 5 shows no price at level 4, nor at level 6.
    if (!IsCurrentMap() || level != _requiredDestinationCount) {
        ActiveButton(false);
        SetPricePanelShown(false);
        SetTakesTaps(false);
        return;
    }
    SetPricePanelShown(true);
    const bool affordable = _udm->Progress.CoinAmount >= _zonePrice;
    ActiveButton(affordable);
    SetTakesTaps(affordable);
    if (Platform::Shape* background = _priceBg.Get()) background->color = affordable ? _unlockPriceBg : _lockPriceBg;
    // Only a count reached while playing earns the hint; a game that starts at it does not replay it.
    if (level != _tempDestinationButtonLevel && !_isCamAnimation) {
        ShowUnlockHint(true);
        _isCamAnimation = true;
        _hintRoutine = StartRoutine(UnlockHintRoutine());
    }
}

Platform::Routine ZoneLockButton::UnlockHintRoutine() {
    co_await Platform::WaitSeconds{kHintCameraDelay};
    Platform::Node* anchor = ZoneAnchor();
    // Coins are compared again because they may have changed during the wait. A player who is
    // short gets a glance at the zone, and the hint goes 3 seconds later, about 8.1 seconds after
    // it appeared. A player who can pay keeps the hint until the purchase hides it.
    if (_udm && _udm->Progress.CoinAmount < _zonePrice) {
        // Started as a routine of its own so that the camera glance need not wait for it, and
        // before the anchor test so that the hint goes even without an anchor.
        StartRoutine(HideHintLater(kHintHideDelay));
        if (anchor) MapCameraCuts::GlanceAtZone(*anchor);
    } else if (anchor) {
        MapCameraCuts::ShowAvailableZone(*anchor);
    }
}

Platform::Routine ZoneLockButton::HideHintLater(float seconds) {
    co_await Platform::WaitSeconds{seconds};
    ShowUnlockHint(false);
}

void ZoneLockButton::ClickEvent() {
    if (!_udm) return;
    if (!IsCurrentMap()) {
        Platform::Log::Write(Platform::LogLevel::Log, "Lock Map");
        return;
    }
    const int32_t currentZone = GameProgress::GetMapZoneCount(_udm->Progress, _mapID);
    // Zones are bought strictly in order: with zone 2 the latest open, only the lock of zone 3
    // passes. Level and coins are tested here too, so the purchase does not rest on what the
    // button last showed.
    if (currentZone + 1 != _zoneID || _udm->Progress.DestinationButtonLevel != _requiredDestinationCount ||
        _udm->Progress.CoinAmount < _zonePrice) {
        Platform::Log::Write(Platform::LogLevel::Log, "Locked Zone_" + std::to_string(currentZone));
        return;
    }
    ActiveButton(false);
    if (auto* unlockButton = Game::UI::Button_UnlockZoneButton::Instance()) unlockButton->DeactiveButton();
    // The hint and its camera move are for a zone still waiting; this one is bought.
    if (_hintRoutine) StopRoutine(_hintRoutine);
    ShowUnlockHint(false);
    if (auto* analytics = Helpers::Analytics::AnalyticsManager::Instance())
        analytics->Event(Helpers::Analytics::AnalyticsEventNames::UnlockZone(_mapID, _zoneID));
    _udm->ZoneEarned(_zonePrice);
    _isLock = false;
    if (MapManager* maps = MapManager::Instance()) {
        const GameProgress* progress = GameProgress::Instance();
        // The cap moves on to what the following zone asks for: buying zone 3 reads the count of
        // zone 4. It becomes 0 when the table has no further zone or there is no progress object.
        maps->SetDestinationCap(progress ? progress->ZonePricedata.GetRequiredCount(_mapID, _zoneID + 1) : 0);
    }
    // The fade waits 2 seconds, while the camera move below is requested straight away.
    HideButton(true, kUnlockHideDelay);
    if (Platform::Node* anchor = ZoneAnchor()) MapCameraCuts::OpenUnlockedZone(*anchor);
}

void ZoneLockButton::ActiveButton(bool isActive) {
    if (auto* button = _clickButton.Get()) button->SetEnabled(isActive);
}

void ZoneLockButton::SetTakesTaps(bool takesTaps) {
    if (Platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(takesTaps);
        // A lock that takes no taps lets them through to the map beneath.
        group->SetBlocksRaycasts(takesTaps);
    }
}

void ZoneLockButton::SetPricePanelShown(bool shown) {
    if (Platform::Node* panel = _pricePanel.Get()) panel->SetActive(shown);
}

void ZoneLockButton::ShowUnlockHint(bool shown) {
    if (Platform::Node* hint = _unlockNewMapText.Get()) hint->SetActive(shown);
}

void ZoneLockButton::HideButton(bool isAnimation, float time) {
    // A time of zero or less hides within this call, without a routine, so an open zone's lock is
    // already gone when Initialize goes on.
    if (time <= 0.0f) return Hide(isAnimation);
    StartRoutine(HideLater(isAnimation, time));
}

Platform::Routine ZoneLockButton::HideLater(bool isAnimation, float time) {
    co_await Platform::WaitSeconds{time};
    Hide(isAnimation);
}

void ZoneLockButton::Hide(bool isAnimation) {
    ActiveButton(false);
    // Coin changes must stop first, or ButtonControl could show the price panel and enable the
    // button again after they were hidden.
    StopListening();
    Platform::FilledPolygon* sprite = _zoneSprite.Get();
    auto& tweens = GetEngine().tweens();
    // The callbacks dereference the sprite pointer unchecked, so both calls of fade stand behind a
    // null test.
    const auto fade = [&](float seconds) {
        return tweens.Float(
            _zoneSprite.Life(), [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f,
            seconds);
    };
    if (!isAnimation) {
        if (sprite) fade(kHideFadeDuration);
        // The overlay's fade is handed to the engine's tweens, not run as a routine of this node,
        // which goes inactive right after.
        GetNode().SetActive(false);
        return;
    }
    if (sprite) fade(kUnlockFadeDuration).SetEase(Platform::Ease::InOutQuad);
    PlayUnlockEffect();
    // Here the node itself stays active and only its button and price panel go.
    if (auto* button = _clickButton.Get()) button->GetNode().SetActive(false);
    SetPricePanelShown(false);
}

void ZoneLockButton::PlayUnlockEffect() {
    Platform::Node* effect = _unlockAnim.Get();
    if (!effect) return;
    effect->SetActive(true);
    // The effect is reset to half size on each play and then grows to 2.5 within 0.8 seconds.
    effect->SetLocalScale(glm::vec3(0.5f));
    GetEngine()
        .tweens()
        .Scale(*effect, 2.5f, kUnlockEffectSeconds)
        .SetEase(Platform::Ease::OutQuad)
        .OnComplete([handle = effect->Handle()] {
            // The node may be destroyed before the tween ends, so the callback holds a handle and
            // looks the node up again instead of keeping the pointer.
            if (Platform::Node* node = handle.Get()) node->SetActive(false);
        });
}

void ZoneLockButton::StopListening() {
    // Reached from both Hide and OnDestroy, so a lock that was hidden and later destroyed removes
    // its handler twice.
    if (_udm) _udm->CoinChanged -= {this, &ZoneLockButton::ButtonControl};
}

Platform::Node* ZoneLockButton::ZoneAnchor() const {
    const Platform::Node* zone = GetNode().Parent();
    // Without a parent or a first child there is no place to aim at; callers test for null and
    // skip the camera move.
    if (!zone || zone->ChildCount() == 0) return nullptr;
    return &zone->Child(0);
}

void ZoneLockButton::Start() {
    // The price text is written only here, so Initialize has to set the price before Start runs.
    if (Platform::TextLabel* text = _priceText.Get()) text->text = Game::MoneyText::Of(_zonePrice);
    if (auto* watcher = GetNode().GetComponentInParent<MarkerZoomWatcher>())
        _zoomWatcher = watcher->HandleAs<MarkerZoomWatcher>();
}

void ZoneLockButton::LateUpdate() {
    // The badge's scale follows the zoom alone.
    _scaleMode.LateUpdate(MapCameraCuts::OrthographicSize());
    // The watcher is told only after this frame's scale is applied. For example, a base scale of
    // 0.4 at zoom 10 gives 0.4 * 10 / 5 = 0.8, or the largest scale if that is smaller.
    if (MarkerZoomWatcher* watcher = _zoomWatcher.Get()) watcher->Sleep(*this);
}

void ZoneLockButton::OnDestroy() {
    StopListening();
    // The event refers to this object by pointer, so the handler must be gone before the object
    // is.
    if (auto* button = _clickButton.Get()) button->OnClickEvent -= {this, &ZoneLockButton::ClickEvent};
}

}  // namespace Game::Map
