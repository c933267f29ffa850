#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "app/headless/ProgressReport.h"
#include "platform/core/Ref.h"

namespace Game::UI {
class IncrementalButtonBase;
class NewMapButton;
class RewardedOfferPopup;
class Button_UnlockZoneButton;
}  // namespace Game::UI
namespace Game::Map {
class ZoneLockButton;
}
namespace Game::PopupSystem {
class PopupController;
}

namespace App {

class GameSession;

// A keen player: taps the map every half second to keep the airplanes fast and, at each tap,
// taps the first purchase button that would buy something now: the new map, the next zone (its
// offer on the play screen or its lock on the map), the next destination, a merge, then the
// cheaper of an airplane and more income. It declines every offer of the offer popup.
//
// Every purchase goes through the game's own buttons, so the bot can buy only what a player could.
// What was bought is read back from the player's record, whoever's tap bought it.
class AutoPlayer {
public:
    static constexpr int64_t kTapFrames = 30;
    static constexpr int64_t kMinuteFrames = 3600;

    explicit AutoPlayer(GameSession& session) : _session(session) {}

    // Plays for that long (whole frames) and fills the report.
    void Play(double seconds);
    const ProgressReport& Report() const { return _report; }

private:
    // What the record says was bought, and what the next purchase of each kind costs.
    struct Snapshot {
        int32_t map = 0;
        int32_t zone = 0;
        int32_t destinations = 0;
        int32_t airPlaneLevel = 0;
        int32_t incomeLevel = 0;
        int32_t mergeLevel = 0;
        int64_t mapPrice = 0;
        int64_t zonePrice = 0;
        int64_t airPlanePrice = 0;
        int64_t destinationPrice = 0;
        int64_t incomePrice = 0;
        int64_t mergePrice = 0;
    };

    // Taps the next thing worth buying now; false when nothing can be bought.
    bool BuySomething();
    // Says no thanks to an offer popup once it lets the player; true while one is open.
    bool DeclineOffer();
    // Closes a popup of the popup controller (the rate-us request).
    bool ClosePopup();
    bool BuyMap();
    bool BuyZone();
    bool BuyIncremental(int type);
    bool BuyAirPlaneOrIncome();
    bool TapElement(std::string_view name);
    std::optional<Snapshot> Take() const;
    // Books what the record gained since the last look, at the time of the tick that led to it.
    void RecordPurchases();
    void Record(const char* kind, int32_t map, int32_t number, int64_t price);
    glm::vec2 MapPoint();
    double Now() const;
    // The game's parts the bot reads at every tap, kept from tap to tap rather than searched for
    // through the whole tree each time (with thousands of airplanes the searches would cost more
    // than the frames in between); one that has gone is searched for again.
    template <class T>
    T* Find(Platform::Ref<T>& kept) const;
    // The first purchase button of that kind on the screen (active), the same way.
    Game::UI::IncrementalButtonBase* PurchaseButton(int type) const;
    int64_t PriceOf(int type) const;
    // The lock of that zone of that map, while it is on the map; or null.
    Game::Map::ZoneLockButton* NextZoneLock(int32_t mapID, int32_t zoneID) const;

    GameSession& _session;
    ProgressReport _report;
    std::optional<glm::vec2> _mapPoint;
    std::optional<Snapshot> _last;
    double _lastTick = 0.0;
    int64_t _spentThisMinute = 0;
    mutable Platform::Ref<Game::UI::RewardedOfferPopup> _offerPopup;
    mutable Platform::Ref<Game::PopupSystem::PopupController> _popups;
    mutable Platform::Ref<Game::UI::NewMapButton> _newMapButton;
    mutable Platform::Ref<Game::UI::Button_UnlockZoneButton> _zoneOffer;
    mutable Platform::Ref<Game::UI::IncrementalButtonBase> _purchaseButtons[4];
};

}  // namespace App
