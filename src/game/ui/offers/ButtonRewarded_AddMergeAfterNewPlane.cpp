/*
 * Grants an airplane of the player's highest level for a watched advertisement and decides when
 * the button for it is visible. Wanted is the single rule for visibility, and both outcomes of an
 * offer end by applying it through Active. The IsMergeAfterNoThanks flag in the player's progress
 * opens the offer, and using the offer clears it.
 */
#include "game/ui/offers/ButtonRewarded_AddMergeAfterNewPlane.h"

#include "framework/ui/ButtonBase.h"
#include "game/config/RewardedConstants.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/user/UserDataManager.h"
#include "platform/ui/CanvasGroup.h"

namespace Game::UI {

Platform::Ref<ButtonRewarded_AddMergeAfterNewPlane> ButtonRewarded_AddMergeAfterNewPlane::_instance;

namespace {
constexpr float kOfferWait = 10.0f;
}

void ButtonRewarded_AddMergeAfterNewPlane::Awake() {
    _instance = HandleAs<ButtonRewarded_AddMergeAfterNewPlane>();
    RewardedOfferButtonBase::Awake();
}

void ButtonRewarded_AddMergeAfterNewPlane::CreationValues() {
    _timerLimit = 1.0f;
    _timer = _timerLimit;
    _showPopupFirstLoginTimer = kOfferWait;
    _showPopupRewardisFirstLogin = false;
}

bool ButtonRewarded_AddMergeAfterNewPlane::Wanted() const {
    const bool noThanks = Udm() && Udm()->Progress.IsMergeAfterNoThanks;
    // The player's refusal outranks the configuration: with the hide setting on, a set flag still
    // shows the button. Without player data the configuration alone decides.
    return noThanks || !Game::Config::RewardedConstants::values.AddMergeAfterNewPlaneButtonHide;
}

void ButtonRewarded_AddMergeAfterNewPlane::UsedOffer() {
    RewardedOfferButtonBase::UsedOffer();
    if (Helpers::User::UserDataManager* udm = Udm()) {
        // Read once before the new airplane is added, so the record and the spawned airplane get
        // the same level.
        const int32_t level = Game::Map::GameProgress::GetAirPlaneHigherLevel(udm->Progress);
        udm->CustomLevelAirPlaneEarned(level);
        udm->Progress.IsMergeAfterNoThanks = false;
        // Paid for with an advertisement: written at once, so a closed game does not lose it.
        udm->Save();
        if (auto* maps = Maps()) maps->SpawnAirPlane(level, true);
        IncrementalInfo::UpdateAirPlaneAmount();
    }
    Active(Wanted());
}

void ButtonRewarded_AddMergeAfterNewPlane::NotUsedOffer() {
    RewardedOfferButtonBase::NotUsedOffer();
    // The flag is left as it was, so a button shown because of it stays on offer.
    Active(Wanted());
}

void ButtonRewarded_AddMergeAfterNewPlane::Active(bool isActive) {
    auto* button = _rewardButton.Get();
    auto* group = _canvasGroup.Get();
    // The node itself stays active; only taps and opacity change, and either reference may be
    // missing.
    if (button) button->isEnabled = isActive;
    if (!group) return;
    group->SetInteractable(isActive);
    group->SetBlocksRaycasts(isActive);
    group->SetAlpha(isActive ? 1.0f : 0.0f);
}

}  // namespace Game::UI
