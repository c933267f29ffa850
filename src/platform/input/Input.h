#pragma once

#include <glm/vec2.hpp>
#include <utility>
#include <vector>

#include "platform/input/Touch.h"

namespace Platform {

// The frame's input as the back end delivered it: touches, screen facts and the mouse (for the
// desktop's simulated touch). Back ends write it in `PollEvents`; the game reads it.
class Input {
public:
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }

    glm::vec2 ScreenSize() const { return screenSize_; }
    float Dpi() const { return dpi_; }

    // Mouse, in the same screen pixels as touches.
    glm::vec2 MousePosition() const { return mousePosition_; }
    bool MouseButtonDown() const { return mouseDown_; }  // went down this frame
    bool MouseButton() const { return mouseHeld_; }      // is held
    bool MouseButtonUp() const { return mouseUp_; }      // went up this frame
    float MouseWheel() const { return mouseWheel_; }     // wheel steps this frame, positive away from the user
    bool MousePresent() const { return mousePresent_; }

    // The player asked to go back this frame (Escape, a phone's back button). What is open on top
    // (a popup) answers it by taking it; a request nobody took closes the game.
    bool BackRequested() const { return backRequested_; }
    // True once per request: the caller answers it, and nobody else sees it.
    bool TakeBackRequest() { return std::exchange(backRequested_, false); }

    // --- written by back ends
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void SetScreen(glm::vec2 size, float dpi) {
        screenSize_ = size;
        dpi_ = dpi;
    }
    void SetMouse(glm::vec2 position, bool down, bool held, bool up, float wheel) {
        mousePresent_ = true;
        mousePosition_ = position;
        mouseDown_ = down;
        mouseHeld_ = held;
        mouseUp_ = up;
        mouseWheel_ = wheel;
    }
    void SetBackRequested(bool requested) { backRequested_ = requested; }

private:
    std::vector<Touch> touches_;
    glm::vec2 screenSize_{1080.0f, 1920.0f};
    float dpi_ = 440.0f;
    glm::vec2 mousePosition_{0.0f};
    bool mouseDown_ = false;
    bool mouseHeld_ = false;
    bool mouseUp_ = false;
    float mouseWheel_ = 0.0f;
    bool mousePresent_ = false;
    bool backRequested_ = false;
};

}  // namespace Platform
