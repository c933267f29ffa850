/*
 * Reports the state of the rewarded offers, both the buttons and the popup, into the shared state
 * JSON. Write works in two independent halves that read the live scene: first one entry per offer
 * type found among the buttons, then the popup. A half whose components are missing adds no key,
 * and without buttons the method returns before it looks for the popup.
 */
#include "app/headless/OfferState.h"

#include <vector>

#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "game/ui/offers/RewardedOfferButtonBase.h"
#include "game/ui/offers/RewardedOfferPopup.h"

namespace App {

namespace {

using Game::UI::OfferType;
using Game::UI::RewardedOfferButtonBase;

const char* KeyOf(OfferType type) {
    switch (type) {
        case OfferType::X2SpeedOffer: return "speed";
        case OfferType::AutoClickSpeedOffer: return "autoclick";
        case OfferType::X2IncomeOffer: return "income";
        case OfferType::SpecialJetOffer: return "specialjet";
        case OfferType::AddMergeAfterNewPlane: return "addmerge";
        // Has no key, so it ends in nullptr. Write's list of types leaves it out, which keeps a
        // null key from reaching the JSON.
        case OfferType::UnlockNewPlaneOffer: break;
    }
    return nullptr;
}

}  // namespace

void OfferState::Write(GameSession& session, StateJson& state) {
    const auto found = SceneComponents::All<RewardedOfferButtonBase>(session.engine(), true);
    if (found.empty()) return;
    StateJson offers = StateJson::object();
    for (const OfferType type : {OfferType::X2SpeedOffer, OfferType::AutoClickSpeedOffer, OfferType::X2IncomeOffer,
                                 OfferType::SpecialJetOffer, OfferType::AddMergeAfterNewPlane}) {
        for (const RewardedOfferButtonBase* offer : found) {
            if (offer->_offerType != type) continue;
            // The time left is read only while a timed reward runs; otherwise time_left is null.
            const bool timedRun = offer->IsRewarded() && offer->IsTimed();
            offers[KeyOf(type)] = {
                {"shown", offer->IsShown()},
                {"dimmed", offer->IsDimmed()},
                {"running", offer->IsRewarded()},
                {"time_left", timedRun ? StateNumbers::Float(offer->TimeLeft()) : StateJson(nullptr)}};
            // The first button of a type in scene order speaks for that type.
            break;
        }
    }
    state["offers"] = std::move(offers);

    const auto popups = SceneComponents::All<Game::UI::RewardedOfferPopup>(session.engine(), true);
    if (popups.empty()) return;
    const Game::UI::RewardedOfferPopup& popup = *popups.front();
    const bool open = popup.IsOpen();
    state["offer_popup"] = {
        {"open", open},
        {"offer", open ? StateJson(std::string(MemberName(popup.ShownOffer()))) : StateJson(nullptr)},
        {"nothanks_shown", popup.IsNoThanksShown()}};
}

}  // namespace App
