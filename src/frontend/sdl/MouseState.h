#pragma once

#include <glm/vec2.hpp>

namespace Frontend::Sdl {

// The primary mouse button, the pointer and the wheel as one frame saw them.
struct MouseState {
    glm::vec2 position{0.0f};  // screen pixels of the canvas, origin bottom left
    bool held = false;
    bool wentDown = false;  // this frame
    bool wentUp = false;    // this frame
    float wheel = 0.0f;     // steps this frame, positive away from the user
    bool seen = false;      // a mouse has moved or clicked in the window

    void StartFrame() {
        wentDown = wentUp = false;
        wheel = 0.0f;
    }
};

}  // namespace Frontend::Sdl
