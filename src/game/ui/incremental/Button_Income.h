#pragma once

#include <glm/vec3.hpp>

#include "game/ui/incremental/IncrementalButtonBase.h"

namespace Game::UI {

// Raises the income level that multiplies every flight's pay; a text rises from the button after
// each purchase.
class Button_Income : public IncrementalButtonBase {
public:
    // --- scene wiring
    Platform::Ref<Platform::Node> _animationText;

    static constexpr float kRiseHeight = 250.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.9f;

    void NewMapPriceControl() override;
    void ButtonClickEarn() override;
    void ButtonActiveInactiveControl() override;
    void MaxCapacityControl() override;
    void PriceBaseControl() override;
    void RewardCompleted() override;

protected:
    void Start() override;

private:
    void AnimationText();
    void EndAnimationText();

    glm::vec3 _animationTextStartPos{0.0f};
    bool _isActiveAnimationText = false;
};

}  // namespace Game::UI
