#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/events/OrvoEvent.h"
#include "framework/input/GestureHandler.h"

namespace Helpers::TouchSystem {

// Two-finger distance change. Distances are kept squared, so the threshold is a squared length too:
// 5 density-independent pixels, squared, in screen pixels.
class PinchGesture : public GestureHandler {
public:
    explicit PinchGesture(float dpi);

    void OnTouchBegin(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchStationary(const Touch&) override {}
    void OnTouchEnded(const Touch&) override {}
    void OnTouchCanceled(const Touch&) override {}

    // The change of the squared finger distance divided by the density; positive when spreading.
    OrvoEvents::OrvoEvent<float> OnPinch;
    // The fingers' midpoint (z = 0) as the second finger comes down.
    OrvoEvents::OrvoEvent<glm::vec3> OnPinchBegan;

    glm::vec2 MidPoint{0.0f};

    float MinDeltaPos() const { return _minDeltaPos; }
    float LastDistance() const { return _lastDistance; }

private:
    float _minDeltaPos;
    float _lastDistance = 0.0f;
};

}  // namespace Helpers::TouchSystem
