#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "framework/events/OrvoEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiRect.h"

namespace Platform {
class Image;
}

namespace Helpers::UI {

// The game's two-state switch. A tap turns it over (over `switchTime` seconds) and raises
// `OnStateChanged`. `State` changes at once; only the look moves over time: `Progress` runs from 0
// (off) to 1 (on) in real time, and an optional knob slides between two anchored positions with it.
class ToggleBase : public Platform::Component, public Platform::PointerTarget {
public:
    Helpers::OrvoEvents::OrvoEvent<bool> OnStateChanged;
    float switchTime = 0.2f;  // seconds a tap takes to turn the switch over

    bool State() const { return state_; }
    // Sets the state and moves the look to it in `time` seconds (0: at once). Raises
    // `OnStateChanged` with the state only when `invokeEvent` is set.
    void SetState(bool state, float time, bool invokeEvent);

    float Progress() const { return progress_; }
    void SetKnob(Platform::Ref<Platform::UiRect> knob, glm::vec2 offPosition, glm::vec2 onPosition);
    // An optional track whose colour blends from `offColor` to `onColor` with the progress, so the
    // two states differ by more than the knob's place.
    void SetTrack(Platform::Ref<Platform::Image> track, glm::vec4 offColor, glm::vec4 onColor);

    void OnPointerClick(const Platform::PointerEvent& event) override;

protected:
    void Update() override;

private:
    void ShowProgress();

    bool state_ = false;
    float progress_ = 0.0f;
    float speed_ = 0.0f;  // progress per second towards the state; 0 when at rest
    Platform::Ref<Platform::UiRect> knob_;
    glm::vec2 knobOff_{0.0f};
    glm::vec2 knobOn_{0.0f};
    Platform::Ref<Platform::Image> track_;
    glm::vec4 trackOff_{1.0f};
    glm::vec4 trackOn_{1.0f};
};

}  // namespace Helpers::UI
