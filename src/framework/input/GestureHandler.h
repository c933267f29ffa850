#pragma once

#include <vector>

#include "framework/input/ITouchProvider.h"

namespace Helpers::TouchSystem {

// A gesture recogniser fed by the touch dispatcher, one call per touch of the frame by its phase.
class GestureHandler {
public:
    // The density a screen is assumed to have when the platform cannot tell (reports 0 or less).
    static constexpr float kBaseDpi = 160.0f;

    explicit GestureHandler(float dpi);
    virtual ~GestureHandler() = default;
    GestureHandler(const GestureHandler&) = delete;
    GestureHandler& operator=(const GestureHandler&) = delete;

    virtual void OnTouchBegin(const Touch& touch) = 0;
    virtual void OnTouchMoved(const Touch& touch) = 0;
    virtual void OnTouchStationary(const Touch& touch) = 0;
    virtual void OnTouchEnded(const Touch& touch) = 0;
    virtual void OnTouchCanceled(const Touch& touch) = 0;
    // The provider's touches of this frame (none without a provider).
    virtual const std::vector<Touch>& GetTouches() const;

    void SetProvider(ITouchProvider* provider) { _touchProvider = provider; }
    int TouchCount() const { return _touchProvider ? _touchProvider->TouchCount() : 0; }

    // The screen's dots per inch when this gesture was made.
    const float Dpi;

protected:
    ITouchProvider* _touchProvider = nullptr;
};

}  // namespace Helpers::TouchSystem
