#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/ui/hud/HudColors.h"
#include "game/ui/incremental/IncrementalButtonBase.h"
#include "platform/routines/Routine.h"

namespace Game::AirPlanes {
class AirPlane;
}

namespace Game::UI {

class IRewardedOfferPopup;

// Merges three airplanes of one level on the current map into one of the next level. It is only
// shown while some level below the top one holds three airplanes, and rests 2.5 seconds after a
// merge. On the first map an arrow points at it until the first merge has been bought. After a
// merge that made the first airplane of a new highest level, it offers a second one for a
// rewarded advertisement through the offer popup.
class Button_Merge : public IncrementalButtonBase {
public:
    // --- scene wiring
    Platform::Ref<Platform::Node> _tutorialArrow;

    static constexpr float kArrowBobY = HudColors::kArrowBobY;
    static constexpr float kStartWaitSeconds = 1.0f;
    static constexpr float kPurchaseWaitSeconds = 2.5f;
    static constexpr float kMergeAfterOfferDelay = 3.0f;
    // The highest level a free airplane is offered at; the top level, 9, is never offered.
    static constexpr int32_t kMergeAfterOfferMaxLevel = 8;

    // The play screen's full-screen merge animation (LevelViewUIAnimation.MergePanelAnimation),
    // played after the first merges on the first map; unset until the play screen's views exist.
    std::function<void(bool isActive)> MergePanelAnimation;

    // The popup the offer of a new airplane goes through: a component that is an
    // IRewardedOfferPopup (anything else is ignored). Held by handle.
    void SetOfferPopup(Platform::Component* popup);

    int32_t MergeAfterOfferLevel() const { return mergeAfterOfferLevel; }

    // The first three airplanes of `level` under the current map's airplane container, in child
    // order; a survivor still in a merge of its own counts at the level it is about to reach.
    std::vector<Game::AirPlanes::AirPlane*> MergeCandidates(int32_t level) const;

    void MergeAfterOfferControl();
    void MergeAfterOfferIsBuy();
    void MergeAfterOfferIsNoThanks();

    void NewMapPriceControl() override;
    void ButtonClickEarn() override;
    void ButtonActiveInactiveControl() override;
    void MaxCapacityControl() override;
    void PriceBaseControl() override;
    void RewardCompleted() override;

protected:
    void Start() override;

private:
    void Merge();
    Platform::Routine MergeAfterOffer();
    IRewardedOfferPopup* OfferPopup() const;
    void TutorialPriceControl();
    void TutorialArrowControl();
    bool ArrowWanted() const;
    void HideArrow();

    float _tutorialMaxPrice = 0.0f;
    bool _isTutorialControl = false;
    int32_t mergeAfterOfferLevel = 0;
    Platform::Ref<Platform::Component> _offerPopup;
};

}  // namespace Game::UI
