#pragma once

namespace Platform {

// Where a clock tween leaves the eased fraction of its pass at each step, for a system that moves
// its objects itself in one loop over its own arrays: the tween keeps the time (pace, pauses,
// passes, callbacks in creation order), the system reads `fraction` while `ticked` is set and
// clears it.
struct TweenClock {
    float fraction = 0.0f;
    bool ticked = false;
};

}  // namespace Platform
