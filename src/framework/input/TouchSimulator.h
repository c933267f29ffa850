#pragma once

#include "framework/input/TouchHandler.h"
#include "platform/input/MouseTouch.h"

namespace Helpers::TouchSystem {

// A touch handler for a desktop without a touch screen: the primary mouse button is finger 0.
// Touches the platform reports are ignored.
class TouchSimulator : public TouchHandler {
public:
    explicit TouchSimulator(Platform::Engine& engine);

protected:
    void SetTouches() override;

private:
    // Whether a touch is active, and its record; the window back end makes its mouse touch the same way.
    Platform::MouseTouch _activeTouch;
};

}  // namespace Helpers::TouchSystem
