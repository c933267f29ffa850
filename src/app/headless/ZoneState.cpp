/*
 * Adds the zone offer and the map locks to the state object, finding both by searching the
 * engine's scene for their components. The offer is written before the locks, and StateJson keeps
 * that order in the printed text. Both halves ask the same TakesTaps rule about the underlying
 * button, so "active" and "takes_taps" mean the same thing.
 */
#include "app/headless/ZoneState.h"

#include <algorithm>
#include <vector>

#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "framework/ui/ButtonBase.h"
#include "game/map/ZoneLockButton.h"
#include "game/ui/zone/Button_UnlockZoneButton.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"

namespace App {

namespace {

void WriteOffer(Platform::Engine& engine, StateJson& state) {
    const auto offers = SceneComponents::All<Game::UI::Button_UnlockZoneButton>(engine, true);
    if (offers.empty()) return;
    const Game::UI::Button_UnlockZoneButton& offer = *offers.front();
    const Platform::Node* node = offer._buttonParent.Get();
    const bool shown = node && node->ActiveInHierarchy();
    const Helpers::UI::ButtonBase* button = offer._buttonBase.Get();
    // Being hidden outweighs the button's own state. A shown offer whose button is missing or
    // refuses taps reads as "unaffordable"; the price is not compared with any balance here.
    const char* look = !shown ? "hidden" : (button && ZoneState::TakesTaps(*button) ? "active" : "unaffordable");
    state["unlock_zone"] = {{"shown", shown}, {"price", offer.Price()}, {"look", look}};
}

void WriteLocks(Platform::Engine& engine, StateJson& state) {
    auto locks = SceneComponents::All<Game::Map::ZoneLockButton>(engine, true);
    if (locks.empty()) return;
    // Ordering by map and then by zone keeps the text independent of the order of the scene
    // search. It also puts the locks of one map side by side, which the grouping below relies on.
    std::ranges::sort(locks, [](const auto* a, const auto* b) {
        return a->MapID() != b->MapID() ? a->MapID() < b->MapID() : a->ZoneID() < b->ZoneID();
    });
    StateJson maps = StateJson::array();
    for (const Game::Map::ZoneLockButton* lock : locks) {
        // A new entry opens when the map changes: locks (map 1, zone 2), (1, 3), (2, 1) give two
        // entries, with two locks and one. The empty test comes first because back() needs an
        // element.
        if (maps.empty() || maps.back()["map"] != lock->MapID())
            maps.push_back({{"map", lock->MapID()}, {"locks", StateJson::array()}});
        maps.back()["locks"].push_back({{"zone", lock->ZoneID()},
                                        {"locked", lock->IsLock()},
                                        {"price", lock->ZonePrice()},
                                        {"required", lock->RequiredDestinationCount()},
                                        {"takes_taps", ZoneState::TakesTaps(*lock)}});
    }
    state["zones"] = std::move(maps);
}

}  // namespace

bool ZoneState::TakesTaps(const Game::Map::ZoneLockButton& lock) {
    const Helpers::UI::ButtonBase* button = lock._clickButton.Get();
    return button && TakesTaps(*button);
}

bool ZoneState::TakesTaps(const Helpers::UI::ButtonBase& button) {
    const Platform::Node& node = button.GetNode();
    // A lock's tap target can be switched on while its group keeps taps away: all must let one through.
    return button.Enabled() && button.isEnabled && node.ActiveInHierarchy() &&
           Platform::CanvasGroup::EffectiveInteractable(node) && Platform::CanvasGroup::EffectiveBlocksRaycasts(node);
}

void ZoneState::Write(GameSession& session, StateJson& state) {
    WriteOffer(session.engine(), state);
    WriteLocks(session.engine(), state);
}

}  // namespace App
