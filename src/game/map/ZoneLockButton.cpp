#include "game/map/ZoneLockButton.h"

#include "game/map/GameProgress.h"
#include "game/map/MapCameraCuts.h"
#include "game/map/ZonePriceData.h"
#include "game/ui/coin/CoinDisplay.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace Game::Map {

void ZoneLockButton::Initialize(Helpers::User::UserDataManager& udm, int32_t mapID, int32_t zoneID,
                                const ZonePriceData& zonePriceData,
                                Platform::Ref<Platform::FilledPolygon> zoneSprite) {
    _udm = &udm;
    _mapID = mapID;
    _zoneID = zoneID;
    _zoneSprite = std::move(zoneSprite);
    _requiredDestinationCount = 0;
    _zonePrice = 0;
    zonePriceData.GetPriceRequiredCount(mapID, zoneID, _requiredDestinationCount, _zonePrice);
    _tempDestinationButtonLevel = udm.Progress.DestinationButtonLevel;
    MapZoneControl();
    if (!_isLock) HideButton(false, 0.0f);
    // The first zone is never bought, so it has no price to show.
    if (zoneID == 0)
        if (Platform::Node* panel = _pricePanel.Get()) panel->SetActive(false);
    _scaleMode.Initialize();
}

void ZoneLockButton::MapZoneControl() {
    _isLock = _udm && GameProgress::GetMapZoneCount(_udm->Progress, _mapID) < _zoneID;
}

void ZoneLockButton::HideButton(bool isAnimation, float time) {
    if (time <= 0.0f && !isAnimation) return Hide();
    StartRoutine(HideLater(time));
}

Platform::Routine ZoneLockButton::HideLater(float time) {
    co_await Platform::WaitSeconds{time};
    Hide();
}

void ZoneLockButton::Hide() {
    if (Platform::FilledPolygon* sprite = _zoneSprite.Get()) {
        GetEngine().tweens().Float(
            _zoneSprite.Life(), [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f,
            kHideFadeDuration);
    }
    GetNode().SetActive(false);
}

void ZoneLockButton::Start() {
    if (Platform::TextLabel* text = _priceText.Get()) text->text = Game::UI::CoinDisplay::ScoreShow(_zonePrice);
}

void ZoneLockButton::LateUpdate() { _scaleMode.LateUpdate(MapCameraCuts::OrthographicSize()); }

}  // namespace Game::Map
