/*
 * Turns taps into one of two click events and plays an optional scale punch on press. A press
 * notes the resting scale, Update drives the kick from unscaled time, and EndPunch restores the
 * noted scale, whether the punch ran out or the component was disabled.
 */
#include "framework/ui/ButtonBase.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Helpers::UI {

void ButtonBase::SetPressPunch(float amount, float seconds) {
    punchAmount_ = amount;
    punchSeconds_ = seconds;
}

void ButtonBase::Click() {
    if (isEnabled)
        OnClickEvent.SafeInvoke();
    else
        OnClickNotEnable.SafeInvoke();
}

void ButtonBase::OnPointerClick(const Platform::PointerEvent&) { Click(); }

void ButtonBase::OnPointerDown(const Platform::PointerEvent&) {
    // Update divides by the duration, so one that is not positive starts no punch.
    if (punchAmount_ == 0.0f || !(punchSeconds_ > 0.0f)) return;
    // A press during a punch restarts it from the resting size, so presses never ratchet it up.
    if (!punching_) restScale_ = GetNode().LocalScale();
    punching_ = true;
    punchElapsed_ = 0.0f;
}

void ButtonBase::Update() {
    if (!punching_) return;
    punchElapsed_ += GetEngine().time().unscaledDeltaTime;
    const float progress = punchElapsed_ / punchSeconds_;
    if (progress >= 1.0f) {
        EndPunch();
        return;
    }
    // Half a sine wave: an amount of 0.1 peaks at 1.1 times the resting size halfway through and
    // returns to 1.0 at the end.
    const float kick = punchAmount_ * std::sin(progress * 3.14159265f);
    GetNode().SetLocalScale(restScale_ * (1.0f + kick));
}

void ButtonBase::OnDisable() {
    if (punching_) EndPunch();
}

void ButtonBase::EndPunch() {
    punching_ = false;
    GetNode().SetLocalScale(restScale_);
}

}  // namespace Helpers::UI
