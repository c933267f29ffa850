/*
 * Turns three airplanes of one level into one of the next, both in the player's record and in the
 * scene. The base class calls the look control each frame, and a tap or a completed advertisement
 * leads through ButtonClickEarn to Merge. Merge picks the level from the record, finds matching
 * airplanes in the scene, books the purchase and may start a delayed offer for a second airplane
 * of the new level. That offer shares mergeAfterOfferLevel between the routine and the popup's two
 * answers. The rest handles the tutorial arrow, which depends on the price still being at its
 * starting value.
 */
#include "game/ui/incremental/Button_Merge.h"

#include <algorithm>

#include "framework/analytics/AnalyticsManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/config/GameConstants.h"
#include "game/config/IncrementalConstants.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/ui/incremental/TutorialArrow.h"
#include "game/ui/offers/ButtonRewarded_AddMergeAfterNewPlane.h"
#include "game/ui/offers/IRewardedOfferPopup.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"

namespace Game::UI {

using Game::Config::IncrementalConstants;

// The price must be known before TutorialPriceControl, which compares it with the starting price.
void Button_Merge::Start() {
    IncrementalButtonBase::Start();
    PriceBaseControl();
    TutorialPriceControl();
    _clickButtonWaitTime = kStartWaitSeconds;
    _buttonClickTimer = kStartWaitSeconds;
}

void Button_Merge::NewMapPriceControl() {
    if (!Udm() || Udm()->Progress.CurrentMapID == _currentMapID) return;
    _currentMapID = Udm()->Progress.CurrentMapID;
    _isTutorialControl = true;
    HideArrow();
    PriceBaseControl();
}

void Button_Merge::PriceBaseControl() {
    if (!Udm()) return;
    PriceControl(IncrementalConstants::values.MergeStartPrice, IncrementalConstants::values.MergeValue,
                 Udm()->Progress.MergeButtonLevel, IncrementalConstants::values.MergeMultiply);
}

// Merging has no upper limit of its own; when nothing can be merged, ButtonActiveInactiveControl
// hides the card instead.
void Button_Merge::MaxCapacityControl() {
    _isMax = false;
    SetPriceTextToPrice();
}

void Button_Merge::ButtonActiveInactiveControl() {
    if (!Udm()) return;
    if (Udm()->Progress.MapSaveDatas.empty()) {
        InActiveButton(true, false);
        return;
    }
    // Without a possible merge the card is hidden and offers no advertisement. With one, but too
    // few coins or an unfinished wait, it stays visible with the unaffordable look. The wait test
    // is strict: a timer equal to the wait is not enough yet, so after Start the card becomes
    // active once a frame has added time.
    const bool mergeable = Udm()->MergeActive();
    if (IsAffordable() && mergeable && _clickButtonWaitTime < _buttonClickTimer)
        ActiveButton();
    else
        InActiveButton(!mergeable, mergeable);
    if (Udm()->Progress.CurrentMapID == 0)
        TutorialArrowControl();
    else
        HideArrow();
}

void Button_Merge::ButtonClickEarn() {
    if (!Udm()) return;
    ButtonAnimation();
    // The one-second wait set in Start applies until the first purchase; from then on it is 2.5
    // seconds.
    _clickButtonWaitTime = kPurchaseWaitSeconds;
    Merge();
    PriceBaseControl();
    _buttonClickTimer = 0.0f;
    if (auto* analytics = Analytics()) analytics->MergePurchased(1);
}

// The look is refreshed once more because PriceBaseControl, inside ButtonClickEarn, chose it
// before the rest timer was set to zero.
void Button_Merge::RewardCompleted() {
    IncrementalButtonBase::RewardCompleted();
    ButtonClickEarn();
    ButtonActiveInactiveControl();
}

// Takes at most kPlanesPerMerge airplanes and may return fewer, or none when there is no map
// manager or container, so callers must check the size. The pointers are not owned.
std::vector<Game::AirPlanes::AirPlane*> Button_Merge::MergeCandidates(int32_t level) const {
    std::vector<Game::AirPlanes::AirPlane*> chosen;
    Game::Map::MapManager* maps = Maps();
    const Platform::Node* parent = maps ? maps->GetAirPlaneParent() : nullptr;
    if (!parent) return chosen;
    for (size_t i = 0; i < parent->ChildCount() && chosen.size() < Helpers::User::MapSaveData::kPlanesPerMerge; ++i) {
        Platform::Node& child = parent->Child(i);
        if (child.IsDestroyed()) continue;
        auto* airPlane = child.GetComponent<Game::AirPlanes::AirPlane>();
        // A survivor still on its way to its new level counts at that level, as the record has it
        // (its merge ends at once when it is merged again). The special jet is no airplane of the
        // record at all.
        if (airPlane && airPlane->MergedLevel() == level && !airPlane->Movement().IsSpecialJet())
            chosen.push_back(airPlane);
    }
    return chosen;
}

// Expects player data to be present, as ButtonClickEarn checks it. The level comes from the first
// stored entry with at least three airplanes: with two of level 0 and four of level 1, level 1 is
// merged.
void Button_Merge::Merge() {
    Helpers::User::UserDataManager* udm = Udm();
    const auto* map = udm->Progress.CurrentMapData();
    int32_t level = 0;
    if (map)
        for (const auto& entry : map->AirPlanes)
            if (entry.AirPlaneCount > 2) {
                level = entry.AirPlaneLevel;
                break;
            }
    if (!map || !map->MergeActive()) return;

    // The first candidate survives and the other two are merged into its node, so the order of the
    // list decides which airplane remains.
    const std::vector<Game::AirPlanes::AirPlane*> chosen = MergeCandidates(level);
    // All three or none: a partial merge would leave the map with airplanes the record has not.
    if (chosen.size() == static_cast<size_t>(Helpers::User::MapSaveData::kPlanesPerMerge)) {
        Platform::Node& survivor = chosen[0]->GetNode();
        chosen[0]->Merge(false, nullptr);
        chosen[1]->Merge(true, &survivor);
        chosen[2]->Merge(true, &survivor);
    }
    udm->MergeEarned(_buttonPrice, _isRewarded);
    IncrementalInfo::UpdateAirPlaneAmount();
    // The survivor reaches this level when its merge has played.
    mergeAfterOfferLevel = (chosen.empty() ? level : chosen[0]->Level) + 1;
    // The first merge of the game is never followed by the offer.
    if (udm->Progress.MergeButtonLevel > 1) MergeAfterOfferControl();
    // The full-screen animation is limited to the first map and to a configured number of
    // showings, and needs its callback to be set.
    if (udm->Progress.CurrentMapID == 0 &&
        udm->Progress.MergeCameraChangedAmount < Game::Config::GameConstants::values.MergeCameraMaxChangedAmount &&
        MergePanelAnimation)
        MergePanelAnimation(true);
}

// A null popup or one of another type clears the handle, after which MergeAfterOffer ends without
// showing anything.
void Button_Merge::SetOfferPopup(Platform::Component* popup) {
    _offerPopup = popup && dynamic_cast<IRewardedOfferPopup*>(popup) ? popup->Handle() : nullptr;
}

IRewardedOfferPopup* Button_Merge::OfferPopup() const { return dynamic_cast<IRewardedOfferPopup*>(_offerPopup.Get()); }

// Makes the offer when the merge produced the single airplane of the map's highest level. With two
// of level 2 and one of level 3, an offer level of 3 qualifies; with two of level 3 it does not. A
// merge of level 8 gives 9, which is above the limit and stops at once.
void Button_Merge::MergeAfterOfferControl() {
    if (mergeAfterOfferLevel > kMergeAfterOfferMaxLevel || !Udm()) return;
    const auto* map = Udm()->Progress.CurrentMapData();
    if (!map || map->AirPlanes.empty()) return;
    // The entry of the highest level; among equal levels the first stored, as a stable descending
    // order would put it.
    const auto top = std::max_element(map->AirPlanes.begin(), map->AirPlanes.end(),
                                      [](const auto& a, const auto& b) { return a.AirPlaneLevel < b.AirPlaneLevel; });
    const auto first = std::find_if(map->AirPlanes.begin(), map->AirPlanes.end(),
                                    [&](const auto& entry) { return entry.AirPlaneLevel == top->AirPlaneLevel; });
    if (first->AirPlaneCount == 1 && first->AirPlaneLevel == mergeAfterOfferLevel) StartRoutine(MergeAfterOffer());
}

// The delay of 3 seconds is longer than the 2.5-second rest, so another merge can change
// mergeAfterOfferLevel meanwhile. The limit is therefore tested again, and the value shown is the
// latest one.
Platform::Routine Button_Merge::MergeAfterOffer() {
    co_await Platform::WaitSeconds{kMergeAfterOfferDelay};
    if (mergeAfterOfferLevel > kMergeAfterOfferMaxLevel) co_return;
    IRewardedOfferPopup* popup = OfferPopup();
    if (!popup) co_return;
    popup->ShowPlane(mergeAfterOfferLevel);
    bool activeWait = false;
    popup->OnShow(true, OfferType::UnlockNewPlaneOffer, activeWait);
    // A popup that cannot show now loses this offer: it is dropped, not queued.
    if (activeWait) co_return;
    // The answers are connected after the popup has accepted the offer, so a dropped offer leaves
    // no handlers behind.
    popup->RewardButtonEvent().InvokeOnce += {this, &Button_Merge::MergeAfterOfferIsBuy};
    popup->NoThanksButtonEvent().InvokeOnce += {this, &Button_Merge::MergeAfterOfferIsNoThanks};
}

// The airplane enters the record before it is spawned in the scene. Resetting the timer also makes
// the merge button rest again.
void Button_Merge::MergeAfterOfferIsBuy() {
    Helpers::User::UserDataManager* udm = Udm();
    if (!udm) return;
    _buttonClickTimer = 0.0f;
    udm->CustomLevelAirPlaneEarned(mergeAfterOfferLevel);
    // Paid for with an advertisement: written at once, so a closed game does not lose it.
    udm->Save();
    if (auto* maps = Maps()) maps->SpawnAirPlane(mergeAfterOfferLevel, true);
    IncrementalInfo::UpdateAirPlaneAmount();
}

void Button_Merge::MergeAfterOfferIsNoThanks() {
    if (Udm()) Udm()->Progress.IsMergeAfterNoThanks = true;
    if (auto* addMerge = ButtonRewarded_AddMergeAfterNewPlane::Instance()) addMerge->Active(true);
}

bool Button_Merge::ArrowWanted() const { return static_cast<float>(_buttonPrice) <= _tutorialMaxPrice; }

// If the price is already above its starting value, the method returns with _isTutorialControl
// unchanged, and TutorialArrowControl does nothing while that flag is false.
void Button_Merge::TutorialPriceControl() {
    _tutorialMaxPrice = static_cast<float>(IncrementalConstants::values.MergeStartPrice);
    if (!ArrowWanted()) return;
    _isTutorialControl = true;
    if (Platform::Node* arrow = _tutorialArrow.Get()) TutorialArrow::Show(GetEngine(), *arrow, kArrowBobY);
    TutorialArrowControl();
}

void Button_Merge::TutorialArrowControl() {
    if (_isTutorialControl) TutorialArrow::Follow(GetEngine(), _tutorialArrow, ArrowWanted(), kArrowBobY);
}

void Button_Merge::HideArrow() { TutorialArrow::Follow(GetEngine(), _tutorialArrow, false, kArrowBobY); }

}  // namespace Game::UI
