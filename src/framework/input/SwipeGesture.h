#pragma once

#include <glm/vec2.hpp>

#include "framework/events/OrvoEvent.h"
#include "framework/input/GestureHandler.h"
#include "framework/input/SwipeDirection.h"

namespace Helpers::TouchSystem {

// One directional flick: a began touch arms it, the first move of 50 screen pixels or more along
// an axis fires it, and it stays quiet until the next began touch.
class SwipeGesture : public GestureHandler {
public:
    static constexpr float kThreshold = 50.0f;  // screen pixels, whatever the density

    explicit SwipeGesture(float dpi) : GestureHandler(dpi) {}

    void OnTouchBegin(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchStationary(const Touch&) override {}
    void OnTouchEnded(const Touch&) override {}
    void OnTouchCanceled(const Touch&) override {}

    OrvoEvents::OrvoEvent<SwipeDirection> OnSwipe;

private:
    bool _swipeActive = false;
    glm::vec2 _touchStart{0.0f};
};

}  // namespace Helpers::TouchSystem
