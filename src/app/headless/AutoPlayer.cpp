/*
 * Plays the game unattended: it queues taps, lets frames run and reads the saved progress back to
 * fill a progression report. Play works in steps of at most kTapFrames. In each it books what the
 * step before gained, queues one tap on the map and at most one on a popup or purchase button,
 * then runs the frames. Gains are found by comparing a fresh Snapshot with `_last`, whose prices
 * are those from before the purchase. `_spentThisMinute` gathers the booked prices until Play adds
 * them back to work out the coins earned.
 */
#include "app/headless/AutoPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless/ElementFinder.h"
#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "app/headless/ZoneState.h"
#include "framework/ui/ButtonBase.h"
#include "game/map/GameProgress.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/map/ZoneLockButton.h"
#include "game/ui/incremental/IncrementalButtonBase.h"
#include "game/ui/newmap/NewMapButton.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/ui/zone/Button_UnlockZoneButton.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace App {

namespace {

using Game::UI::IncrementalButtonBase;
using Game::UI::IncrementalType;

// These are the names TapElement hands to ElementFinder::ScreenPoint, the same ones the usage text
// lists for a script's `tap` line.
const char* ElementOf(IncrementalType type) {
    switch (type) {
        case IncrementalType::airPlane: return "button.airplane";
        case IncrementalType::destination: return "button.destination";
        case IncrementalType::income: return "button.income";
        case IncrementalType::merge: return "button.merge";
    }
    return "";
}

}  // namespace

// Returns the kept object while it lives, otherwise searches once and keeps the result. A search
// that finds nothing empties the reference, so the next call searches again. Whether the object is
// switched on is not checked here: BuyMap and BuyZone do that themselves.
template <class T>
T* AutoPlayer::Find(Platform::Ref<T>& kept) const {
    if (T* object = kept.Get(); object && !object->IsDestroyed()) return object;
    T* found = _session.engine().FindComponent<T>();
    kept = found ? found->template HandleAs<T>() : Platform::Ref<T>();
    return found;
}

// `type` is an IncrementalType as a number and indexes `_purchaseButtons` directly, so it has to
// be from 0 to 3. Unlike in Find, being alive is not enough for a kept button: it must also still
// be active.
IncrementalButtonBase* AutoPlayer::PurchaseButton(int type) const {
    Platform::Ref<IncrementalButtonBase>& kept = _purchaseButtons[type];
    // One button of each kind is on the screen at a time; while it stays there it is the one.
    if (IncrementalButtonBase* button = kept.Get();
        button && !button->IsDestroyed() && button->GetNode().ActiveInHierarchy())
        return button;
    // Cleared before the search, so that a button that was switched off is not kept when no other
    // takes its place.
    kept = nullptr;
    for (IncrementalButtonBase* button : SceneComponents::All<IncrementalButtonBase>(_session.engine(), false)) {
        if (static_cast<int>(button->_incrementalType) != type) continue;
        kept = button->HandleAs<IncrementalButtonBase>();
        return button;
    }
    return nullptr;
}

int64_t AutoPlayer::PriceOf(int type) const {
    const IncrementalButtonBase* button = PurchaseButton(type);
    return button ? button->ButtonPrice() : 0;
}

// Worked out from the frame number rather than summed step by step, so rounding errors do not pile
// up over a long run.
double AutoPlayer::Now() const {
    return static_cast<double>(_session.engine().time().frameCount) * GameSession::kFrameSeconds;
}

// The last step is cut short so that exactly `frames` frames run: 45 frames make a step of 30 and
// one of 15. A minute row is added every 3600 frames and once more at the end for a part of a
// minute; zero frames add no row at all.
void AutoPlayer::Play(double seconds) {
    const int64_t frames = GameSession::FramesFor(seconds);
    const double start = Now();
    Helpers::User::UserDataManager* user = _session.User();
    int64_t minuteStartCoins = user ? user->Progress.CoinAmount : 0;
    int64_t sinceMinute = 0;
    // The first look is only the baseline: what the player already owned is not booked as bought
    // by this run.
    _last = Take();
    for (int64_t played = 0; played < frames;) {
        // This has to come before `_lastTick` moves on. What it finds came from the previous step,
        // and it is dated with that step's time.
        RecordPurchases();
        _lastTick = Now();
        _session.QueueTap(MapPoint());
        BuySomething();
        const int64_t step = std::min(kTapFrames, frames - played);
        _session.Frames(step);
        played += step;
        sinceMinute += step;
        if (sinceMinute >= kMinuteFrames || played == frames) {
            // The purchases are booked before the coins are used, so that `_spentThisMinute`
            // includes those of the last step. Coins going from 100 to 150 with 200 spent give 150
            // - 100 + 200 = 250 earned.
            RecordPurchases();
            const int64_t coins = user ? user->Progress.CoinAmount : 0;
            _report.AddMinute(Now() - start, coins - minuteStartCoins + _spentThisMinute);
            minuteStartCoins = coins;
            _spentThisMinute = 0;
            sinceMinute = 0;
        }
    }
    _report.SetPlayed(Now() - start);
}

// Starts a little above the middle of the screen and moves down in steps of a twentieth of its
// height while the point lies over UI. On a 1080x1920 screen the first point is (540, 1056) and
// the next (540, 960). If they are all covered, the lowest one tried is used. The result is kept,
// so later calls do not look again.
glm::vec2 AutoPlayer::MapPoint() {
    if (_mapPoint) return *_mapPoint;
    Platform::Engine& engine = _session.engine();
    const glm::vec2 screen = engine.input().ScreenSize();
    glm::vec2 point = screen * glm::vec2(0.5f, 0.55f);
    // A tap on a button would not speed anything up: look for open map down the middle.
    if (const auto* events = engine.FindComponent<Platform::EventSystem>()) {
        for (float y = 0.55f; y > 0.1f && events->IsScreenPointOverUi(point); y -= 0.05f)
            point = screen * glm::vec2(0.5f, y);
    }
    _mapPoint = point;
    return point;
}

bool AutoPlayer::DeclineOffer() {
    const auto* popup = Find(_offerPopup);
    if (!popup || !popup->IsOpen()) return false;
    // The popup covers the screen: nothing else takes a tap until it is gone.
    if (popup->IsNoThanksShown()) TapElement("popup.nothanks");
    // True even when no tap was queued, because BuySomething must not go on to a purchase while
    // the popup is open.
    return true;
}

bool AutoPlayer::ClosePopup() {
    const auto* popups = Find(_popups);
    if (!popups || !popups->IsPopupOpen()) return false;
    // Like the offers, a popup of the controller keeps every other tap away until it is closed.
    TapElement("popup.close");
    return true;
}

// The order is the priority: the first call that answers true ends the chain, so at most one of
// these taps is queued at each tick. True from a purchase means that its tap was queued, not that
// the game sold anything; RecordPurchases finds that out later.
bool AutoPlayer::BuySomething() {
    return DeclineOffer() || ClosePopup() || BuyMap() || BuyZone() ||
           BuyIncremental(static_cast<int>(IncrementalType::destination)) ||
           BuyIncremental(static_cast<int>(IncrementalType::merge)) || BuyAirPlaneOrIncome();
}

bool AutoPlayer::TapElement(std::string_view name) {
    const auto point = ElementFinder::ScreenPoint(_session.engine(), name);
    if (!point) return false;
    _session.QueueTap(*point);
    return true;
}

bool AutoPlayer::BuyMap() {
    const Helpers::User::UserDataManager* user = _session.User();
    const auto* button = Find(_newMapButton);
    if (!user || !button || !button->GetNode().ActiveInHierarchy()) return false;
    // The button sells only what its own tap would: it stays see-through until a second airplane.
    const Platform::CanvasGroup* group = button->_canvasGroup.Get();
    // A button without a canvas group passes this test.
    if (group && (group->Alpha() <= 0.0f || !group->Interactable())) return false;
    const auto& record = user->Progress;
    // The destination level has to match the required count exactly, and the coins have to cover
    // the price.
    if (button->MapID > 1 || record.CoinAmount < button->MapPrice ||
        record.DestinationButtonLevel != button->RequiredMaxDestinationCount())
        return false;
    return TapElement("button.newmap");
}

bool AutoPlayer::BuyZone() {
    const Helpers::User::UserDataManager* user = _session.User();
    if (!user) return false;
    // The play screen's offer stands in for the destination button while the zone waits.
    if (const auto* offer = Find(_zoneOffer)) {
        const Platform::Node* node = offer->_buttonParent.Get();
        const auto* target = offer->_buttonBase.Get();
        if (node && node->ActiveInHierarchy() && target && ZoneState::TakesTaps(*target))
            return TapElement("button.unlockzone");
    }
    // Without an offer that takes taps, the lock on the map is tried instead.
    const auto* map = user->Progress.CurrentMapData();
    if (!map) return false;
    const int32_t next = map->CurrentMapZoneID + 1;
    const Game::Map::ZoneLockButton* lock = NextZoneLock(user->Progress.CurrentMapID, next);
    if (!lock || !ZoneState::TakesTaps(*lock)) return false;
    return TapElement("zonelock." + std::to_string(lock->MapID()) + "." + std::to_string(lock->ZoneID()));
}

// `zoneID` is also the index of the zone's node under the lock layer. With five zones the indexes
// run from 0 to 4, so asking for 5 after the last zone gives null without a search.
Game::Map::ZoneLockButton* AutoPlayer::NextZoneLock(int32_t mapID, int32_t zoneID) const {
    // A map makes each zone's lock as a child of the zone's node, the zones in zone order under its
    // lock layer: the lock of the next zone is there or nowhere, and the bot need not search the
    // whole tree (thousands of airplane nodes) at every tap to learn that the last zone has none.
    const Game::Map::MapManager* maps = Game::Map::MapManager::Instance();
    const Game::Map::Map* map = maps ? maps->FindMap(mapID) : nullptr;
    const Platform::Node* zones = map ? map->MapZoneLockLayerParent() : nullptr;
    if (!zones || zoneID < 0 || static_cast<size_t>(zoneID) >= zones->ChildCount()) return nullptr;
    const Platform::Node& zone = zones->Child(static_cast<size_t>(zoneID));
    if (!zone.ActiveInHierarchy()) return nullptr;
    for (size_t i = 0; i < zone.ChildCount(); ++i) {
        const Platform::Node& child = zone.Child(i);
        if (child.IsDestroyed() || !child.ActiveInHierarchy()) continue;
        Game::Map::ZoneLockButton* lock = child.GetComponent<Game::Map::ZoneLockButton>();
        // The lock's own ids are compared as well, so one that sits under another zone's node is
        // not returned.
        if (lock && lock->MapID() == mapID && lock->ZoneID() == zoneID) return lock;
    }
    return nullptr;
}

bool AutoPlayer::BuyIncremental(int type) {
    const auto kind = static_cast<IncrementalType>(type);
    const IncrementalButtonBase* button = PurchaseButton(type);
    if (!button || button->CurrentLook() != IncrementalButtonBase::Look::Active) return false;
    return TapElement(ElementOf(kind));
}

// Picks by price first and checks whether it can be paid afterwards. With an airplane at 500 and
// income at 300, income is chosen; if the player has only 200 coins, BuyIncremental refuses it and
// the coins are saved. At equal prices the airplane wins.
bool AutoPlayer::BuyAirPlaneOrIncome() {
    const IncrementalButtonBase* airPlane = PurchaseButton(static_cast<int>(IncrementalType::airPlane));
    const IncrementalButtonBase* income = PurchaseButton(static_cast<int>(IncrementalType::income));
    // A button at its limit is out of the choice; one the bot cannot afford yet is saved up for.
    const auto possible = [](const IncrementalButtonBase* button) {
        return button && (button->CurrentLook() == IncrementalButtonBase::Look::Active ||
                          button->CurrentLook() == IncrementalButtonBase::Look::Unaffordable);
    };
    const IncrementalButtonBase* cheaper = nullptr;
    if (possible(airPlane)) cheaper = airPlane;
    if (possible(income) && (!cheaper || income->ButtonPrice() < cheaper->ButtonPrice())) cheaper = income;
    if (!cheaper) return false;
    return BuyIncremental(static_cast<int>(cheaper->_incrementalType));
}

// Gives nothing while there is no user or no current map, which RecordPurchases treats as no look
// at all.
std::optional<AutoPlayer::Snapshot> AutoPlayer::Take() const {
    const Helpers::User::UserDataManager* user = _session.User();
    if (!user) return std::nullopt;
    const auto& record = user->Progress;
    const auto* map = record.CurrentMapData();
    if (!map) return std::nullopt;
    Snapshot snapshot;
    snapshot.map = record.CurrentMapID;
    snapshot.zone = map->CurrentMapZoneID;
    snapshot.destinations = map->PurchasedDestinationCount;
    snapshot.airPlaneLevel = record.AirPlaneButtonLevel;
    snapshot.incomeLevel = record.IncomeButtonLevel;
    snapshot.mergeLevel = record.MergeButtonLevel;
    if (const Game::Map::GameProgress* progress = Game::Map::GameProgress::Instance()) {
        // Both prices are for what comes next, the following map and the following zone of this
        // one. They stay 0 without a GameProgress.
        snapshot.mapPrice = progress->ZonePricedata.GetMapPrice(record.CurrentMapID + 1);
        snapshot.zonePrice = progress->ZonePricedata.GetPriceZone(record.CurrentMapID, map->CurrentMapZoneID + 1);
    }
    snapshot.airPlanePrice = PriceOf(static_cast<int>(IncrementalType::airPlane));
    snapshot.destinationPrice = PriceOf(static_cast<int>(IncrementalType::destination));
    snapshot.incomePrice = PriceOf(static_cast<int>(IncrementalType::income));
    snapshot.mergePrice = PriceOf(static_cast<int>(IncrementalType::merge));
    return snapshot;
}

// When Take gives nothing, `_last` is left alone, so a gain made meanwhile is still found at the
// next look that works.
void AutoPlayer::RecordPurchases() {
    const std::optional<Snapshot> now = Take();
    if (!now) return;
    if (_last) {
        const Snapshot& was = *_last;
        if (now->map != was.map) {
            // A new map starts every button over: the map is the one purchase to book.
            Record("map", now->map, now->map, was.mapPrice);
        } else {
            // The price comes from the earlier look, because by now the button shows that of the
            // next purchase. If the airplane level goes from 3 to 4 and the price from 500 to 800,
            // number 4 is booked at 500. A rise of more than one between two looks is still one
            // entry.
            if (now->zone > was.zone) Record("zone", now->map, now->zone, was.zonePrice);
            if (now->destinations > was.destinations)
                Record("destination", now->map, now->destinations, was.destinationPrice);
            if (now->airPlaneLevel > was.airPlaneLevel)
                Record("airplane", now->map, now->airPlaneLevel, was.airPlanePrice);
            if (now->incomeLevel > was.incomeLevel) Record("income", now->map, now->incomeLevel, was.incomePrice);
            if (now->mergeLevel > was.mergeLevel) Record("merge", now->map, now->mergeLevel, was.mergePrice);
        }
    }
    // Kept even when nothing was bought, so that the prices are fresh for the next comparison.
    _last = now;
}

void AutoPlayer::Record(const char* kind, int32_t map, int32_t number, int64_t price) {
    _spentThisMinute += price;
    _report.AddPurchase({_lastTick, kind, map, number, price});
}

}  // namespace App
