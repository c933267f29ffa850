#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/input/Touch.h"

namespace Frontend::Sdl {

// Turns finger events, as they arrive between frames, into each frame's touches. A finger is
// reported as began on the frame after it went down, then moved or stationary, then ended (or
// canceled) once, even when it went down and up between two frames. Fingers get the smallest free
// id from 0, as phones number them.
class TouchTracker {
public:
    // Positions are screen pixels, origin bottom left. `device` and `finger` are the system's ids.
    void FingerDown(int64_t device, int64_t finger, glm::vec2 position);
    void FingerMotion(int64_t device, int64_t finger, glm::vec2 position);
    void FingerUp(int64_t device, int64_t finger, glm::vec2 position);
    // Ends every finger as canceled (the window lost the focus with fingers down).
    void CancelAll();

    // This frame's touches; fingers reported as ended or canceled are forgotten.
    std::vector<Platform::Touch> TakeFrame();
    size_t FingerCount() const { return fingers_.size(); }

    // The smallest id no finger of this frame uses. While `SetReservedId` holds one (the mouse's
    // touch), fingers that come down get other ids.
    int FreeId() const;
    void SetReservedId(int id) { reservedId_ = id; }
    void ClearReservedId() { reservedId_ = -1; }

private:
    struct Finger {
        int64_t device = 0;
        int64_t finger = 0;
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 reported{0.0f};  // where the last frame saw it
        bool reportedBegan = false;
        bool lifted = false;
        bool canceled = false;
    };
    Finger* Find(int64_t device, int64_t finger);

    std::vector<Finger> fingers_;
    int reservedId_ = -1;
};

}  // namespace Frontend::Sdl
