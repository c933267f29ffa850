#pragma once

#include "framework/input/TouchHandler.h"

namespace Helpers::TouchSystem {

// A touch handler for a desktop without a touch screen: the primary mouse button is finger 0.
class TouchSimulator : public TouchHandler {
public:
    explicit TouchSimulator(Platform::Engine& engine);

protected:
    void SetTouches() override;

private:
    void ResetTouch();

    bool _isTouchActive = false;
    Touch _activeTouch;
};

}  // namespace Helpers::TouchSystem
