#pragma once

#include <cstdint>

#include "game/map/ScaleConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/Shape.h"
#include "platform/render/TextLabel.h"
#include "platform/routines/Routine.h"

namespace Platform {
class CanvasGroup;
}
namespace Helpers::UI {
class ButtonBase;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::Map {

class MarkerZoomWatcher;
class ZonePriceData;

// The lock on a zone, placed at the zone's anchor. Once the player has bought the destinations the
// zone asks for, it shows the zone's price and, when the player can pay it, takes a tap that buys
// the zone; the zone's overlay then fades away. The lock of an open zone hides itself at once.
class ZoneLockButton : public Platform::Component {
public:
    static constexpr float kHideFadeDuration = 0.5f;
    static constexpr float kUnlockFadeDuration = 0.4f;
    static constexpr float kUnlockHideDelay = 2.0f;
    // The hint gives the player a moment to read it before the camera goes to the zone.
    static constexpr float kHintCameraDelay = 5.1f;
    static constexpr float kHintHideDelay = 3.0f;
    static constexpr float kUnlockEffectSeconds = 0.8f;

    // --- scene wiring
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Helpers::UI::ButtonBase> _clickButton;
    Platform::Ref<Platform::Node> _pricePanel;
    Platform::Ref<Platform::TextLabel> _priceText;
    Platform::Ref<Platform::Shape> _priceBg;
    // The price panel's tint while the player cannot pay, and once they can.
    Platform::Color _lockPriceBg = Platform::Color::White();
    Platform::Color _unlockPriceBg = Platform::Color::White();
    Platform::Ref<Platform::Node> _unlockNewMapText;
    Platform::Ref<Platform::Node> _unlockAnim;
    ScaleConfig _scaleMode;

    ~ZoneLockButton() override;

    void Initialize(Helpers::User::UserDataManager& udm, int32_t mapID, int32_t zoneID,
                    const ZonePriceData& zonePriceData, Platform::Ref<Platform::FilledPolygon> zoneSprite);
    // Shows or hides the price and lets taps through as the destinations and coins allow; runs on
    // every coin change.
    void ButtonControl();
    // A tap: buys the zone when it is the next one, its destinations are bought and the coins suffice.
    void ClickEvent();
    // Recomputes whether the zone is still locked.
    void MapZoneControl();
    void ActiveButton(bool isActive);
    // After `time` seconds the lock stops listening and the zone's overlay fades out; animated,
    // the unlock effect plays and the lock and price go, else the whole button goes.
    void HideButton(bool isAnimation, float time);

    int32_t MapID() const { return _mapID; }
    int32_t ZoneID() const { return _zoneID; }
    int32_t ZonePrice() const { return _zonePrice; }
    int32_t RequiredDestinationCount() const { return _requiredDestinationCount; }
    bool IsLock() const { return _isLock; }
    bool IsCamAnimation() const { return _isCamAnimation; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Routine HideLater(bool isAnimation, float time);
    Platform::Routine UnlockHintRoutine();
    Platform::Routine HideHintLater(float seconds);
    void Hide(bool isAnimation);
    void SetTakesTaps(bool takesTaps);
    void SetPricePanelShown(bool shown);
    void ShowUnlockHint(bool shown);
    void PlayUnlockEffect();
    void StopListening();
    bool IsCurrentMap() const;
    // The zone's anchor (the zone node's first child), where the camera goes.
    Platform::Node* ZoneAnchor() const;

    int32_t _mapID = 0;
    int32_t _zoneID = 0;
    int32_t _zonePrice = 0;
    int32_t _requiredDestinationCount = 0;
    bool _isLock = true;
    int32_t _tempDestinationButtonLevel = 0;
    bool _isCamAnimation = false;
    Platform::Ref<Platform::FilledPolygon> _zoneSprite;
    Helpers::User::UserDataManager* _udm = nullptr;
    Platform::RoutineHandle _hintRoutine;
    Platform::Ref<MarkerZoomWatcher> _zoomWatcher;  // none: scales with the zoom every frame
};

}  // namespace Game::Map
