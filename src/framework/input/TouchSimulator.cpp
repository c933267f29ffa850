#include "framework/input/TouchSimulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"

namespace Helpers::TouchSystem {

namespace {

// Equal within a millionth of the larger value, or both as good as zero.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

TouchSimulator::TouchSimulator(Platform::Engine& engine) : TouchHandler(engine) { ResetTouch(); }

void TouchSimulator::ResetTouch() {
    _activeTouch = Touch{};
    _activeTouch.fingerId = 0;
    _activeTouch.phase = TouchPhase::Canceled;
    _activeTouch.tapCount = 0;
}

void TouchSimulator::SetTouches() {
    const Platform::Input& input = engine_.input();
    if (!_isTouchActive) {
        ResetTouch();
        if (input.MouseButtonDown()) {
            _activeTouch.phase = TouchPhase::Began;
            _activeTouch.position = input.MousePosition();
            _activeTouch.deltaPosition = glm::vec2(0.0f);
            _isTouchActive = true;
        }
    } else if (input.MouseButtonUp() || !input.MouseButton()) {
        // A release the frame did not report (down and up within one frame) ends the touch all the same,
        // so it never stays held.
        _activeTouch.phase = TouchPhase::Ended;
        _activeTouch.position = input.MousePosition();
        _activeTouch.deltaPosition = glm::vec2(0.0f);
        _isTouchActive = false;
    } else {
        const glm::vec2 delta = input.MousePosition() - _activeTouch.position;
        _activeTouch.deltaPosition = delta;
        _activeTouch.position = input.MousePosition();
        _activeTouch.phase = Approximately(delta.x * delta.x + delta.y * delta.y, 0.0f) ? TouchPhase::Stationary
                                                                                          : TouchPhase::Moved;
    }
    _touches.clear();
    if (_activeTouch.phase != TouchPhase::Canceled) _touches.push_back(_activeTouch);
}

}  // namespace Helpers::TouchSystem
