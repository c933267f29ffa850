#pragma once

#include "game/ui/hud/HudColors.h"
#include "game/ui/incremental/IncrementalButtonBase.h"

namespace Game::UI {

// Buys a new airplane of level 0 on the current map, up to the map's limit per destination level
// ("MAX" until the next destination is bought). On the first map an arrow points at it until the
// player has bought the second airplane.
class Button_AirPlane : public IncrementalButtonBase {
public:
    // --- scene wiring
    Platform::Ref<Platform::Node> _tutorialArrow;

    void NewMapPriceControl() override;
    void ButtonClickEarn() override;
    void ButtonActiveInactiveControl() override;
    void MaxCapacityControl() override;
    void PriceBaseControl() override;
    void RewardCompleted() override;

    static constexpr float kArrowBobY = HudColors::kArrowBobY;

protected:
    void Start() override;

private:
    void TutorialPriceControl();
    void TutorialArrowControl();
    bool ArrowWanted() const;
    void HideArrow();

    float _tutorialMaxPrice = 0.0f;
    bool _isTutorialControl = false;
};

}  // namespace Game::UI
