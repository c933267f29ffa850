#pragma once

#include <cstdint>
#include <functional>

#include "game/ui/incremental/IncrementalButtonBase.h"

namespace Game::UI {

// Merges three airplanes of one level on the current map into one of the next level. It is only
// shown while some level below the top one holds three airplanes, and rests 2.5 seconds after a
// merge. On the first map an arrow points at it until the first merge has been bought.
class Button_Merge : public IncrementalButtonBase {
public:
    // --- scene wiring
    Platform::Ref<Platform::Node> _tutorialArrow;

    static constexpr float kArrowBobY = 150.0f;
    static constexpr float kStartWaitSeconds = 1.0f;
    static constexpr float kPurchaseWaitSeconds = 2.5f;

    // The airplane objects' own merge, started on the chosen level's first three airplanes of the
    // current map; unset until the airplanes can merge, when the record alone changes.
    std::function<void(int32_t level)> MergeAirPlanes;

    int32_t MergeAfterOfferLevel() const { return mergeAfterOfferLevel; }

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
    void TutorialPriceControl();
    void TutorialArrowControl();
    bool ArrowWanted() const;
    void HideArrow();

    float _tutorialMaxPrice = 0.0f;
    bool _isTutorialControl = false;
    int32_t mergeAfterOfferLevel = 0;
};

}  // namespace Game::UI
