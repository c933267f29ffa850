#include "platform/input/MouseTouch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

// Equal within a millionth of the larger value, or both as good as zero.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

Touch MouseTouch::IdleTouch() {
    Touch idle;
    idle.fingerId = 0;
    idle.phase = TouchPhase::Canceled;
    idle.tapCount = 0;
    return idle;
}

void MouseTouch::Reset() { touch_ = IdleTouch(); }

void MouseTouch::Cancel() {
    if (active_) canceled_ = true;
}

const Touch* MouseTouch::Step(const Button& button, int fingerId) {
    if (!active_) {
        Reset();
        if (button.wentDown) {
            touch_.fingerId = fingerId;
            touch_.phase = TouchPhase::Began;
            touch_.position = button.position;
            touch_.deltaPosition = glm::vec2(0.0f);
            active_ = true;
        }
    } else if (canceled_) {
        touch_.phase = TouchPhase::Canceled;
        touch_.deltaPosition = glm::vec2(0.0f);
        active_ = canceled_ = false;
        return &touch_;
    } else if (button.wentUp || !button.held) {
        // A release the frame did not report (down and up within one frame) ends the touch all the
        // same, so it never stays held.
        touch_.phase = TouchPhase::Ended;
        touch_.position = button.position;
        touch_.deltaPosition = glm::vec2(0.0f);
        active_ = false;
    } else {
        const glm::vec2 delta = button.position - touch_.position;
        touch_.deltaPosition = delta;
        touch_.position = button.position;
        touch_.phase =
            Approximately(delta.x * delta.x + delta.y * delta.y, 0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return touch_.phase == TouchPhase::Canceled ? nullptr : &touch_;
}

}  // namespace Platform
