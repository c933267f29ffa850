/*
 * Plays a game session in simulated time, tapping the map and buying what the coins allow. Play
 * works in ticks: it queues a tap on the map, tries purchases, then runs the frames. A purchase
 * taps its button when one is found on the screen, and otherwise calls the user data and, where
 * needed, the map objects directly. Either way it ends in Record, which feeds the report and the
 * spending sum that Play needs to work out earnings per minute.
 */
#include "app/AutoPlayer.h"

#include <algorithm>

#include "app/ElementFinder.h"
#include "app/GameSession.h"
#include "game/config/IncrementalPrice.h"
#include "game/map/GameProgress.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/EventSystem.h"

namespace App {

namespace {

using Game::Config::IncrementalPrice;

}  // namespace

// Counts frames instead of reading a clock, so reported times do not depend on how fast the
// machine runs.
double AutoPlayer::Now() const {
    return static_cast<double>(_session.engine().time().frameCount) * GameSession::kFrameSeconds;
}

void AutoPlayer::Play(double seconds) {
    const int64_t frames = GameSession::FramesFor(seconds);
    const double start = Now();
    Helpers::User::UserDataManager* user = _session.User();
    int64_t minuteStartCoins = user ? user->Progress.CoinAmount : 0;
    int64_t sinceMinute = 0;
    for (int64_t played = 0; played < frames;) {
        _session.QueueTap(MapPoint());
        // Purchases may tap again in this tick. The map tap above goes straight to the session and
        // does not set this flag, so it never blocks a purchase.
        _tapQueued = false;
        // The condition does the work. The loop ends at kPurchasesPerTick, when nothing can be
        // bought, or after a button tap, because BuySomething then refuses until the next tick.
        for (int i = 0; i < kPurchasesPerTick && BuySomething(); ++i) {
        }
        // The last step is cut short so that the total is exactly the frames asked for.
        const int64_t step = std::min(kTapFrames, frames - played);
        _session.Frames(step);
        played += step;
        sinceMinute += step;
        // The second test closes a last minute that is only partly played, so its earnings are
        // reported too.
        if (sinceMinute >= kMinuteFrames || played == frames) {
            const int64_t coins = user ? user->Progress.CoinAmount : 0;
            // Spending is added back to get earnings: a balance going from 1000 to 700 with 500
            // spent means 200 earned.
            _report.AddMinute(Now() - start, coins - minuteStartCoins + _spentThisMinute);
            minuteStartCoins = coins;
            _spentThisMinute = 0;
            sinceMinute = 0;
        }
    }
    _report.SetPlayed(Now() - start);
}

// The point is worked out on the first call and kept, so later changes to the screen or its
// buttons do not move it.
glm::vec2 AutoPlayer::MapPoint() {
    if (_mapPoint) return *_mapPoint;
    Platform::Engine& engine = _session.engine();
    const glm::vec2 screen = engine.input().ScreenSize();
    glm::vec2 point = screen * glm::vec2(0.5f, 0.55f);
    // A tap on a button would not speed anything up: look for open map down the middle.
    if (const auto* events = engine.FindComponent<Platform::EventSystem>()) {
        // Moves in steps of 0.05 of the screen height from 0.55 towards 0.1 and stops at the first
        // point not over UI. If all are covered, the last one tried is used.
        for (float y = 0.55f; y > 0.1f && events->IsScreenPointOverUi(point); y -= 0.05f)
            point = screen * glm::vec2(0.5f, y);
    }
    _mapPoint = point;
    return point;
}

// The order is the priority, and short-circuiting allows one purchase per call. An unaffordable
// map does not make the player save up: the cheaper kinds are still tried. After a button tap
// nothing more is bought, because the coins and levels would be read before the tap has been
// played out.
bool AutoPlayer::BuySomething() { return !_tapQueued && (BuyMap() || BuyZone() || BuyDestination() || BuyAirPlaneOrIncome()); }

// True means only that a tap was queued. On false nothing has happened, and the caller must carry
// out the purchase itself.
bool AutoPlayer::TapButton(std::string_view name) {
    const auto point = ElementFinder::ScreenPoint(_session.engine(), name);
    if (!point) return false;
    _session.QueueTap(*point);
    _tapQueued = true;
    return true;
}

// Must be called once per purchase, since a missing price would make the minute's earnings look
// too low.
void AutoPlayer::Record(const char* kind, int32_t map, int32_t number, int64_t price) {
    _spentThisMinute += price;
    _report.AddPurchase({Now(), kind, map, number, price});
}

bool AutoPlayer::BuyMap() {
    Helpers::User::UserDataManager* user = _session.User();
    Game::Map::MapManager* maps = Game::Map::MapManager::Instance();
    const Game::Map::GameProgress* progress = Game::Map::GameProgress::Instance();
    if (!user || !maps || !progress) return false;
    auto& record = user->Progress;
    const auto* current = record.CurrentMapData();
    const Game::Map::Map* map = maps->CurrentMap();
    if (!current || !map) return false;
    const int32_t next = record.CurrentMapID + 1;
    if (!maps->FindMap(next)) return false;
    // A map is done when every destination stands and every zone is open.
    const int32_t bought = current->PurchasedDestinationCount + 1;
    // A map without this node counts as having no zones, so only its destinations hold back the
    // next map.
    const Platform::Node* zones = map->MapZoneLockLayerParent();
    const auto zoneCount = zones ? static_cast<int32_t>(zones->ChildCount()) : 0;
    // Both stored values are one below the count they stand for: with 4 zones, CurrentMapZoneID
    // must have reached 3.
    if (bought < progress->ZonePricedata.GetMaxDestinationCount(map->MapID) || current->CurrentMapZoneID + 1 < zoneCount)
        return false;
    const int64_t price = progress->ZonePricedata.GetMapPrice(next);
    if (record.CoinAmount < price) return false;
    if (!TapButton("button.newmap")) {
        // Stand-in for the new-map button.
        user->MapEarned(next, price);
        maps->PurchasedMap(next);
    }
    Record("map", next, next, price);
    return true;
}

bool AutoPlayer::BuyZone() {
    Helpers::User::UserDataManager* user = _session.User();
    Game::Map::MapManager* maps = Game::Map::MapManager::Instance();
    const Game::Map::GameProgress* progress = Game::Map::GameProgress::Instance();
    if (!user || !maps || !progress) return false;
    auto& record = user->Progress;
    const auto* current = record.CurrentMapData();
    Game::Map::Map* map = maps->CurrentMap();
    if (!current || !map) return false;
    const int32_t zone = current->CurrentMapZoneID + 1;
    const Platform::Node* zones = map->MapZoneLockLayerParent();
    // Zone ids start at 0, so with 3 zones and the current id at 2, the next would be 3 and
    // nothing is left to sell.
    if (!zones || zone >= static_cast<int32_t>(zones->ChildCount())) return false;
    int32_t required = 0;
    int32_t price = 0;
    progress->ZonePricedata.GetPriceRequiredCount(map->MapID, zone, required, price);
    // A stored count of 3 stands for 4 destinations, so a zone that requires 5 is refused whatever
    // the coins.
    if (current->PurchasedDestinationCount + 1 < required || record.CoinAmount < price) return false;
    // The lock on the map shows the price but does not sell the zone.
    if (!TapButton("button.unlockzone")) {
        // Stand-in for the zone's unlock button.
        user->ZoneEarned(price);
        map->PurchasedZoneControl();
    }
    Record("zone", map->MapID, zone, price);
    return true;
}

bool AutoPlayer::BuyDestination() {
    Helpers::User::UserDataManager* user = _session.User();
    Game::Map::MapManager* maps = Game::Map::MapManager::Instance();
    const Game::Map::GameProgress* progress = Game::Map::GameProgress::Instance();
    if (!user || !maps || !progress) return false;
    auto& record = user->Progress;
    const auto* current = record.CurrentMapData();
    if (!current) return false;
    const int32_t bought = current->PurchasedDestinationCount + 1;
    const int32_t cap = maps->DestinationCap();
    // A cap of 0 or less means no cap; otherwise the lower of the two limits decides.
    if (bought >= progress->ZonePricedata.GetMaxDestinationCount(record.CurrentMapID) || (cap > 0 && bought >= cap))
        return false;
    const int64_t price = IncrementalPrice::Destination(record.DestinationButtonLevel);
    if (record.CoinAmount < price) return false;
    if (!TapButton("button.destination")) {
        // Stand-in for the destination button.
        bool rewarded = false;
        user->DestinationEarned(price, rewarded);
        maps->PurchaseDestination();
    }
    // bought was taken before the purchase, so as a number counted from 0 it names the new
    // destination: with 4 standing, the new one is number 4.
    Record("destination", record.CurrentMapID, bought, price);
    return true;
}

bool AutoPlayer::BuyAirPlaneOrIncome() {
    Helpers::User::UserDataManager* user = _session.User();
    Game::Map::MapManager* maps = Game::Map::MapManager::Instance();
    if (!user || !maps || !user->Progress.CurrentMapData()) return false;
    auto& record = user->Progress;
    const int64_t airPlane = IncrementalPrice::AirPlane(record.AirPlaneButtonLevel);
    const int64_t income = IncrementalPrice::Income(record.IncomeButtonLevel);
    // The cheaper one is chosen, and a tie goes to the airplane. If the coins do not cover it,
    // they cannot cover the other either, so one check is enough.
    const bool airPlaneFirst = airPlane <= income;
    const int64_t price = airPlaneFirst ? airPlane : income;
    if (record.CoinAmount < price) return false;
    bool rewarded = false;
    if (airPlaneFirst) {
        if (!TapButton("button.airplane")) {
            // Stand-in for the airplane button.
            user->AirPlaneEarned(price, rewarded);
            maps->SpawnAirPlane(0, true);
        }
        Record("airplane", record.CurrentMapID, record.AirPlaneButtonLevel, price);
    } else {
        // Stand-in for the income button.
        if (!TapButton("button.income")) user->IncomeEarned(price, rewarded);
        Record("income", record.CurrentMapID, record.IncomeButtonLevel, price);
    }
    return true;
}

}  // namespace App
