/*
 * Collects finger events into a list of fingers and turns that list into touches once per frame.
 * The event methods only update positions and flags; TakeFrame picks the phases, works out the
 * movement since the last frame and drops the fingers that are done.
 */
#include "frontend/sdl/TouchTracker.h"

#include <algorithm>

namespace Frontend::Sdl {

using Platform::Touch;
using Platform::TouchPhase;

TouchTracker::Finger* TouchTracker::Find(int64_t device, int64_t finger) {
    // Skips lifted and canceled fingers, so a finger that comes down again before the next frame
    // gets an entry of its own.
    for (Finger& known : fingers_)
        if (known.device == device && known.finger == finger && !known.lifted && !known.canceled) return &known;
    return nullptr;
}

int TouchTracker::FreeId() const {
    // With ids 0 and 2 taken it gives 1. A lifted finger holds its id until its end has been
    // reported.
    for (int id = 0;; ++id)
        if (id != reservedId_ &&
            std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
            return id;
}

void TouchTracker::FingerDown(int64_t device, int64_t finger, glm::vec2 position) {
    if (Finger* known = Find(device, finger)) {
        // A second down without an up: the system lost the up; keep the one finger where it is now.
        known->position = position;
        return;
    }
    Finger added;
    added.device = device;
    added.finger = finger;
    added.id = FreeId();
    added.position = added.reported = position;
    fingers_.push_back(added);
}

void TouchTracker::FingerMotion(int64_t device, int64_t finger, glm::vec2 position) {
    if (Finger* known = Find(device, finger)) known->position = position;
}

void TouchTracker::FingerUp(int64_t device, int64_t finger, glm::vec2 position) {
    if (Finger* known = Find(device, finger)) {
        known->position = position;
        known->lifted = true;
    }
}

void TouchTracker::CancelAll() {
    // A finger already lifted keeps its normal end.
    for (Finger& finger : fingers_)
        if (!finger.lifted) finger.canceled = true;
}

std::vector<Touch> TouchTracker::TakeFrame() {
    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (Finger& finger : fingers_) {
        Touch touch;
        touch.fingerId = finger.id;
        touch.position = finger.position;
        // Comes before the other phases, so a tap within one frame gives Began now and Ended on
        // the next call. Movement before this first report shows in the position, not in the
        // delta.
        if (!finger.reportedBegan) {
            touch.phase = TouchPhase::Began;
            touch.deltaPosition = glm::vec2(0.0f);
            finger.reportedBegan = true;
        } else {
            touch.deltaPosition = finger.position - finger.reported;
            touch.phase = finger.canceled                          ? TouchPhase::Canceled
                          : finger.lifted                          ? TouchPhase::Ended
                          : touch.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved
                                                                   : TouchPhase::Stationary;
            // Reported once; then the finger is gone.
            if (finger.canceled || finger.lifted) finger.id = -1;
        }
        finger.reported = finger.position;
        touches.push_back(touch);
    }
    // An id of -1 marks the finished fingers, which are removed only now because erasing inside
    // the loop would upset it.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.id < 0; });
    return touches;
}

}  // namespace Frontend::Sdl
