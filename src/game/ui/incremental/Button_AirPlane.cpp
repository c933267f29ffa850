/*
 * Prices and sells airplanes, and shows a tutorial arrow on the first map while the price is low.
 * A purchase, paid or rewarded, runs through ButtonClickEarn, which books it, works out the next
 * price, spawns the airplane and refreshes the counter. MaxCapacityControl sets `_isMax`, and
 * ButtonActiveInactiveControl relies on that result for the button's look.
 */
#include "game/ui/incremental/Button_AirPlane.h"

#include "framework/analytics/AnalyticsManager.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/IncrementalPrice.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/ui/incremental/TutorialArrow.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"

namespace Game::UI {

using Game::Config::IncrementalConstants;
using Game::Config::IncrementalPrice;

void Button_AirPlane::Start() {
    IncrementalButtonBase::Start();
    PriceBaseControl();
    // Comes after the price step, because ArrowWanted compares `_buttonPrice` with the tutorial
    // limit.
    TutorialPriceControl();
}

void Button_AirPlane::NewMapPriceControl() {
    // Remembering the map makes repeated calls on the same map do nothing.
    if (!Udm() || Udm()->Progress.CurrentMapID == _currentMapID) return;
    _currentMapID = Udm()->Progress.CurrentMapID;
    _isTutorialControl = true;
    PriceBaseControl();
}

void Button_AirPlane::PriceBaseControl() {
    if (!Udm()) return;
    PriceControl(IncrementalConstants::values.AirPlaneStartPrice, IncrementalConstants::values.AirPlaneValue,
                 Udm()->Progress.AirPlaneButtonLevel, IncrementalConstants::values.AirPlaneMultiply);
}

void Button_AirPlane::MaxCapacityControl() {
    if (!Udm()) return;
    const auto& progress = Udm()->Progress;
    // The limit is judged by the current map's airplanes and the destination level, so buying a
    // destination can change the result.
    _isMax = Game::Config::AirPlaneConstants::LimitPerDestinationControl(
        Game::Map::GameProgress::GetMapAirPlaneAmount(progress, progress.CurrentMapID),
        progress.DestinationButtonLevel);
    if (_isMax)
        SetPriceText("MAX");
    else
        SetPriceTextToPrice();
}

void Button_AirPlane::ButtonActiveInactiveControl() {
    // The maximum is tested before the price, so a full map keeps the button inactive however many
    // coins there are. The second argument is true only when coins are what is lacking.
    if (_isMax)
        InActiveButton(false, false);
    else if (!IsAffordable())
        InActiveButton(false, true);
    else
        ActiveButton();
    // The arrow belongs to map 0; on other maps it is told to hide at each update.
    if (Udm() && Udm()->Progress.CurrentMapID == 0)
        TutorialArrowControl();
    else
        HideArrow();
}

void Button_AirPlane::ButtonClickEarn() {
    if (!Udm()) return;
    ButtonAnimation();
    // Must precede PriceBaseControl, so that the purchase is booked at the price shown and not at
    // the next one.
    Udm()->AirPlaneEarned(_buttonPrice, _isRewarded);
    PriceBaseControl();
    if (auto* maps = Maps()) maps->SpawnAirPlane(0, true);
    IncrementalInfo::UpdateAirPlaneAmount();
    if (auto* analytics = Analytics())
        analytics->AirPlanePurchased(Game::Map::GameProgress::GetAllMapsAirPlaneAmount(Udm()->Progress));
}

void Button_AirPlane::RewardCompleted() {
    IncrementalButtonBase::RewardCompleted();
    ButtonClickEarn();
}

// The comparison is strict: with a limit of 300, a price of 299 wants the arrow and 300 does not.
bool Button_AirPlane::ArrowWanted() const { return static_cast<float>(_buttonPrice) < _tutorialMaxPrice; }

void Button_AirPlane::TutorialPriceControl() {
    // The price at level 2: the arrow stays until the second airplane has been bought. The price
    // rule saturates, whatever the configuration holds.
    _tutorialMaxPrice = static_cast<float>(IncrementalPrice::AirPlane(2));
    // At or above the limit the tutorial flag is left as it was, so a player past this stage gets
    // no arrow started here.
    if (!ArrowWanted()) return;
    _isTutorialControl = true;
    if (Platform::Node* arrow = _tutorialArrow.Get()) TutorialArrow::Show(GetEngine(), *arrow, kArrowBobY);
    TutorialArrowControl();
}

void Button_AirPlane::TutorialArrowControl() {
    if (_isTutorialControl) TutorialArrow::Follow(GetEngine(), _tutorialArrow, ArrowWanted(), kArrowBobY);
}

// Skips the `_isTutorialControl` test, so the arrow is told to hide even when the tutorial never
// began.
void Button_AirPlane::HideArrow() { TutorialArrow::Follow(GetEngine(), _tutorialArrow, false, kArrowBobY); }

}  // namespace Game::UI
