/*
 * Turns a switch over at once and lets its look follow: SetState stores the state and a speed,
 * Update advances the progress by that speed each frame, and ShowProgress blends the knob's place
 * and the track's colour from it.
 */
#include "framework/ui/ToggleBase.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace Helpers::UI {

void ToggleBase::SetState(bool state, float time, bool invokeEvent) {
    state_ = state;
    const float target = state ? 1.0f : 0.0f;
    if (time > 0.0f && progress_ != target) {
        // The speed is for a full turn: with 0.2 s it is 5 per second, so a change begun at
        // progress 0.5 ends after 0.1 s.
        speed_ = 1.0f / time;
    } else {
        speed_ = 0.0f;
        progress_ = target;
        ShowProgress();
    }
    // Raised last, so a handler that calls SetState again does not have its values overwritten
    // here.
    if (invokeEvent) OnStateChanged.SafeInvoke(state_);
}

void ToggleBase::SetKnob(Platform::Ref<Platform::UiRect> knob, glm::vec2 offPosition, glm::vec2 onPosition) {
    knob_ = std::move(knob);
    knobOff_ = offPosition;
    knobOn_ = onPosition;
    ShowProgress();
}

void ToggleBase::SetTrack(Platform::Ref<Platform::Image> track, glm::vec4 offColor, glm::vec4 onColor) {
    track_ = std::move(track);
    trackOff_ = offColor;
    trackOn_ = onColor;
    ShowProgress();
}

void ToggleBase::OnPointerClick(const Platform::PointerEvent&) { SetState(!state_, switchTime, true); }

void ToggleBase::Update() {
    if (speed_ == 0.0f) return;
    const float target = state_ ? 1.0f : 0.0f;
    const float step = speed_ * GetEngine().time().unscaledDeltaTime;
    // A step that would reach or pass the target lands exactly on it, so the look cannot swing
    // around it.
    if (std::abs(target - progress_) <= step) {
        progress_ = target;
        speed_ = 0.0f;
    } else {
        progress_ += target > progress_ ? step : -step;
    }
    ShowProgress();
}

void ToggleBase::ShowProgress() {
    if (Platform::UiRect* knob = knob_.Get()) knob->SetAnchoredPosition(knobOff_ + (knobOn_ - knobOff_) * progress_);
    if (Platform::Image* track = track_.Get()) track->SetColor(trackOff_ + (trackOn_ - trackOff_) * progress_);
}

}  // namespace Helpers::UI
