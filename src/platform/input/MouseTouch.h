#pragma once

#include <glm/vec2.hpp>

#include "platform/input/Touch.h"

namespace Platform {

// The primary mouse button as one finger, for screens without touch: began on the frame the button
// goes down, moved or stationary while it is held, ended on the frame it goes up. A press and
// release within one frame still begins on that frame and ends on the next, so a click taps.
class MouseTouch {
public:
    struct Button {
        glm::vec2 position{0.0f};  // screen pixels, origin bottom left
        bool wentDown = false;     // this frame
        bool held = false;
        bool wentUp = false;  // this frame
    };

    // Advances one frame. The touch of this frame, or null while the button is up. `fingerId`
    // names a touch that begins now; a touch in progress keeps the id it began with.
    const Touch* Step(const Button& button, int fingerId = 0);
    // A held touch is reported canceled on the next step instead of going on (the focus went away
    // with the button down, and its release may never arrive).
    void Cancel();

    bool IsActive() const { return active_; }
    // The record as the last step left it.
    const Touch& Current() const { return touch_; }

private:
    void Reset();

    bool active_ = false;
    bool canceled_ = false;
    Touch touch_ = IdleTouch();

    static Touch IdleTouch();
};

}  // namespace Platform
