#pragma once

#include <glm/vec3.hpp>

#include "framework/events/OrvoEvent.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerTarget.h"

namespace Helpers::UI {

// The game's button. A tap raises `OnClickEvent` while `isEnabled` is set and `OnClickNotEnable`
// otherwise; a switched-off component takes no taps at all (they go to whatever is above it).
// Taps come from the platform's event system; a group above that is not interactable keeps them
// away. Its look is the scene's; the optional press punch is a small scale kick on press.
class ButtonBase : public Platform::Component, public Platform::PointerTarget {
public:
    bool isEnabled = true;
    Helpers::OrvoEvents::OrvoEvent<> OnClickEvent;
    Helpers::OrvoEvents::OrvoEvent<> OnClickNotEnable;

    // Grows the node by `amount` (0.1 = 10 %) and back over `seconds` of real time when pressed;
    // amount 0 (the default) turns it off.
    void SetPressPunch(float amount, float seconds);

    // Raises the click events as a tap would.
    void Click();

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerClick(const Platform::PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void EndPunch();

    float punchAmount_ = 0.0f;
    float punchSeconds_ = 0.2f;
    float punchElapsed_ = 0.0f;
    bool punching_ = false;
    glm::vec3 restScale_{1.0f};
};

}  // namespace Helpers::UI
