#pragma once

#include <cstdint>

#include "game/map/ScaleConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/TextLabel.h"
#include "platform/routines/Routine.h"

namespace Helpers::User {
class UserDataManager;
}

namespace Game::Map {

class ZonePriceData;

// The lock on a zone, placed at the zone's anchor: it knows the zone's price and the destination
// count at which the zone can be bought, shows the price, and hides itself once the zone is open.
// Buying the zone by tapping it is not part of the game yet.
class ZoneLockButton : public Platform::Component {
public:
    static constexpr float kHideFadeDuration = 0.5f;

    // --- scene wiring
    Platform::Ref<Platform::Node> _pricePanel;
    Platform::Ref<Platform::TextLabel> _priceText;
    ScaleConfig _scaleMode;

    void Initialize(Helpers::User::UserDataManager& udm, int32_t mapID, int32_t zoneID,
                    const ZonePriceData& zonePriceData, Platform::Ref<Platform::FilledPolygon> zoneSprite);
    // Recomputes whether the zone is still locked.
    void MapZoneControl();
    // After `time` seconds the zone's overlay fades out and the button goes.
    void HideButton(bool isAnimation, float time);

    int32_t MapID() const { return _mapID; }
    int32_t ZoneID() const { return _zoneID; }
    int32_t ZonePrice() const { return _zonePrice; }
    int32_t RequiredDestinationCount() const { return _requiredDestinationCount; }
    bool IsLock() const { return _isLock; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Platform::Routine HideLater(float time);
    void Hide();

    int32_t _mapID = 0;
    int32_t _zoneID = 0;
    int32_t _zonePrice = 0;
    int32_t _requiredDestinationCount = 0;
    bool _isLock = true;
    int32_t _tempDestinationButtonLevel = 0;
    Platform::Ref<Platform::FilledPolygon> _zoneSprite;
    Helpers::User::UserDataManager* _udm = nullptr;
};

}  // namespace Game::Map
