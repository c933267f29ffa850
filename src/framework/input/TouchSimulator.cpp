/*
 * Replaces the platform's touches with at most one, stepped from the mouse position and button
 * states; a null step leaves the list empty for that frame.
 */
#include "framework/input/TouchSimulator.h"

#include "platform/engine/Engine.h"

namespace Helpers::TouchSystem {

TouchSimulator::TouchSimulator(Platform::Engine& engine) : TouchHandler(engine) {}

void TouchSimulator::SetTouches() {
    const Platform::Input& input = _engine.input();
    const Touch* touch =
        _activeTouch.Step({input.MousePosition(), input.MouseButtonDown(), input.MouseButton(), input.MouseButtonUp()});
    _touches.clear();
    if (touch) _touches.push_back(*touch);
}

}  // namespace Helpers::TouchSystem
