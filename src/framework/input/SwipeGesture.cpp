/*
 * Measures every move from the stored start point and raises OnSwipe for the longer axis,
 * disarming before the invoke so that further moves are ignored.
 */
#include "framework/input/SwipeGesture.h"

#include <cmath>

namespace Helpers::TouchSystem {

void SwipeGesture::OnTouchBegin(const Touch& touch) {
    _swipeActive = true;
    _touchStart = touch.position;
}

void SwipeGesture::OnTouchMoved(const Touch& touch) {
    if (!_swipeActive) return;
    const float dx = touch.position.x - _touchStart.x;
    const float dy = touch.position.y - _touchStart.y;
    SwipeDirection direction;
    // Only the longer axis is tested: (30, -60) passes with 60 and gives Down, while (40, 45)
    // returns and leaves the gesture armed.
    if (std::abs(dy) > std::abs(dx)) {
        if (std::abs(dy) < kThreshold) return;
        direction = dy < 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
    } else {
        // An exact diagonal counts as horizontal.
        if (std::abs(dx) < kThreshold) return;
        direction = dx < 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
    }
    _swipeActive = false;
    OnSwipe.SafeInvoke(direction);
}

}  // namespace Helpers::TouchSystem
