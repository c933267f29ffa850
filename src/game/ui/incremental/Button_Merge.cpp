#include "game/ui/incremental/Button_Merge.h"

#include "framework/analytics/AnalyticsManager.h"
#include "game/config/IncrementalConstants.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/ui/incremental/TutorialArrow.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"

namespace Game::UI {

using Game::Config::IncrementalConstants;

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
    PriceControl(IncrementalConstants::MergeStartPrice, IncrementalConstants::MergeValue,
                 Udm()->Progress.MergeButtonLevel, IncrementalConstants::MergeMultiply);
}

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
    _clickButtonWaitTime = kPurchaseWaitSeconds;
    Merge();
    PriceBaseControl();
    _buttonClickTimer = 0.0f;
    if (auto* analytics = Analytics()) analytics->MergePurchased(1);
}

void Button_Merge::RewardCompleted() {
    IncrementalButtonBase::RewardCompleted();
    ButtonClickEarn();
    ButtonActiveInactiveControl();
}

void Button_Merge::Merge() {
    const auto* map = Udm()->Progress.CurrentMapData();
    if (!map || !map->MergeActive()) return;
    int32_t level = 0;
    for (const auto& entry : map->AirPlanes)
        if (entry.AirPlaneCount > 2) {
            level = entry.AirPlaneLevel;
            break;
        }
    if (MergeAirPlanes) MergeAirPlanes(level);
    Udm()->MergeEarned(_buttonPrice, _isRewarded);
    IncrementalInfo::UpdateAirPlaneAmount();
    // The survivor reaches this level when its merge has played.
    mergeAfterOfferLevel = level + 1;
    // The offer of a second airplane of the new level and the merge panel come with the offers
    // and the play screen's views.
}

bool Button_Merge::ArrowWanted() const { return static_cast<float>(_buttonPrice) <= _tutorialMaxPrice; }

void Button_Merge::TutorialPriceControl() {
    _tutorialMaxPrice = static_cast<float>(IncrementalConstants::MergeStartPrice);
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
