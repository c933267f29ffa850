/*
 * Sells destinations on the current map and holds the sale back at zone and map boundaries. The
 * base class drives it: a frame update or a price change calls the overrides here, which set
 * _isMax first and then choose the card's look from it. A purchase passes through ButtonClickEarn,
 * which updates the player's data, refreshes the price, tells the map and restarts the rest timer.
 * The level reached may then bring up the rating request, the special jet offer or the
 * leaderboard. A static handle lets other code reach the button.
 */
#include "game/ui/incremental/Button_Destination.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/logging/LogManager.h"
#include "game/config/GameConstants.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/RewardedConstants.h"
#include "game/leaderboard/Button_LeaderBoard.h"
#include "game/leaderboard/LeaderBoardEarnStarAnimation.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/ui/offers/ButtonRewarded_SpecialJetOffer.h"
#include "game/ui/popups/rating/RatingHelper.h"
#include "game/ui/views/LevelViewUIAnimation.h"
#include "game/ui/zone/Button_UnlockZoneButton.h"
#include "game/user/UserDataManager.h"

namespace Game::UI {

using Game::Config::IncrementalConstants;

Platform::Ref<Button_Destination> Button_Destination::_instance;

void Button_Destination::OnInject(const Services& services) {
    IncrementalButtonBase::OnInject(services);
    _instance = HandleAs<Button_Destination>();
}

void Button_Destination::Awake() {
    _instance = HandleAs<Button_Destination>();
    IncrementalButtonBase::Awake();
}

// The handle is cleared just when it still points here, so destroying an old button cannot
// unregister one that was wired after it.
void Button_Destination::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
    IncrementalButtonBase::OnDestroy();
}

int32_t Button_Destination::RequiredDestinationCount() const {
    const Game::Map::MapManager* maps = Maps();
    return maps ? maps->DestinationCap() : 0;
}

// Timer and wait start equal, and the test is inclusive (5 <= 5), so the first purchase needs no
// rest. The base Start runs while _maxDestinationCount may still be 0, which reads as a full map;
// PriceBaseControl at the end computes _isMax again with the real count.
void Button_Destination::Start() {
    IncrementalButtonBase::Start();
    _clickButtonWaitTime = kPurchaseWaitSeconds;
    _buttonClickTimer = kPurchaseWaitSeconds;
    // Read before the first price, so the first frame does not take the map for a full one.
    ReadMaxDestinationCount();
    PriceBaseControl();
}

// The base subscribes this to CoinChanged, so it runs on coin changes and returns early unless the
// map ID differs from the one last priced.
void Button_Destination::NewMapPriceControl() {
    if (!Udm() || Udm()->Progress.CurrentMapID == _currentMapID) return;
    _currentMapID = Udm()->Progress.CurrentMapID;
    // A map bought during play has its own size; the first map's would stop the second map's
    // destinations short of its last one until the next start.
    ReadMaxDestinationCount();
    PriceBaseControl();
}

void Button_Destination::ReadMaxDestinationCount() {
    if (const Game::Map::GameProgress* progress = Progress(); progress && Udm())
        _maxDestinationCount = progress->ZonePricedata.GetMaxDestinationCount(Udm()->Progress.CurrentMapID);
}

void Button_Destination::PriceBaseControl() {
    if (!Udm()) return;
    PriceControl(IncrementalConstants::values.DestinationStartPrice, IncrementalConstants::values.DestinationValue,
                 Udm()->Progress.DestinationButtonLevel, IncrementalConstants::values.DestinationMultiply, 1);
}

// The zone cap is tested for equality, so the sale resumes once the map raises the cap. With a cap
// of 4 and a map maximum of 10, level 3 shows a price, level 4 shows the zone text, and with the
// cap raised to 7 level 4 shows a price again. Level 10 stops whatever the cap is.
void Button_Destination::MaxCapacityControl() {
    if (!Udm()) return;
    const int32_t level = Udm()->Progress.DestinationButtonLevel;
    _isMax = level == RequiredDestinationCount() || level >= _maxDestinationCount;
    if (_isMax)
        SetPriceText("Unlock New Zone");
    else
        SetPriceTextToPrice();
}

void Button_Destination::ButtonActiveInactiveControl() {
    if (!Udm()) return;
    const bool waited = _clickButtonWaitTime <= _buttonClickTimer;
    if (!_isMax) {
        if (waited && IsAffordable())
            ActiveButton();
        else
            InActiveButton(false, waited);
        return;
    }
    // At a zone cap with CurrentMapZoneID 0 or 1 the card is hidden in favour of the zone button.
    // In the other full cases it stays visible but disabled, which the base draws as its Max
    // state.
    const auto* map = Udm()->Progress.CurrentMapData();
    if (Udm()->Progress.DestinationButtonLevel == RequiredDestinationCount() && map && map->CurrentMapZoneID <= 1) {
        InActiveButton(true, false);
        // The zone's own offer takes this button's place while the zone waits to be bought.
        if (auto* unlockZone = Button_UnlockZoneButton::Instance()) unlockZone->ActiveButton();
        return;
    }
    InActiveButton(false, false);
}

// Affordability is not tested here: ButtonEvent has done so for a tap, and RewardCompleted comes
// without that test because an advertisement was watched. The price is taken before
// PriceBaseControl replaces _buttonPrice.
void Button_Destination::ButtonClickEarn() {
    ButtonAnimation();
    if (_isMax || !Udm()) return;
    Udm()->DestinationEarned(_buttonPrice, _isRewarded);
    PriceBaseControl();
    IncrementalInfo::UpdateDestinationAmount();
    if (auto* maps = Maps()) maps->PurchaseDestination();
    if (auto* analytics = Analytics()) analytics->DestinationPurchased(Udm()->Progress.DestinationButtonLevel + 1);
    _buttonClickTimer = 0.0f;
    DestinationLevelControl();
}

void Button_Destination::RewardCompleted() {
    IncrementalButtonBase::RewardCompleted();
    ButtonClickEarn();
}

// Needs player data, which ButtonClickEarn has already checked. The popups test for an exact
// level, so they come with the purchase that reaches it and not with later ones.
void Button_Destination::DestinationLevelControl() {
    const int32_t level = Udm()->Progress.DestinationButtonLevel;
    const bool firstMap = Udm()->Progress.CurrentMapID == 0;
    if (firstMap && level == Game::Config::GameConstants::values.RateUsShowPopupDestinationLevel) {
        Helpers::Logging::LogManager::Debug("Rate Us");
        if (AskForRating)
            AskForRating();
        else
            Game::PopupSystem::RatingHelper::Instance(GetEngine()).OnRateClicked();
    }
    if (firstMap && level == Game::Config::RewardedConstants::values.SpecialJetShowPopupDestinationLimit)
        if (auto* specialJet = ButtonRewarded_SpecialJetOffer::Instance())
            StartRoutine(specialJet->ShowPopup(kSpecialJetPopupDelay));
    const int32_t leaderBoardFrom = Game::Config::GameConstants::values.LeaderBoardShowDestinationCount;
    if (firstMap && level == leaderBoardFrom) {
        if (auto* animation = Game::Views::LevelViewUIAnimation::Instance()) animation->ChangeCoinDisplayMovement();
        if (auto* button = Game::LeaderBoard::Button_LeaderBoard::Instance()) button->ActiveControl();
    }
    if (level >= leaderBoardFrom || !firstMap) Game::LeaderBoard::LeaderBoardEarnStarAnimation::Animation();
}

}  // namespace Game::UI
