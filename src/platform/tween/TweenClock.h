#pragma once

#include <cstdint>

#include "platform/tween/Ease.h"

namespace Platform {

// Where a clock tween leaves the eased fraction of its pass, for a system that moves its objects
// itself in one loop over its own arrays: the tween keeps the time (pace, pauses, passes,
// callbacks in creation order), the system reads the fraction through TweenEngine's ClockMoved,
// ClockFraction and ReadClock rather than from the fields.
//
// A clock costs nothing between the ends of its passes: while the game's frames keep the same
// length it sleeps, and instead of a write every frame it leaves here how its fraction moves,
// from which the fraction of any frame is computed when someone asks.
struct TweenClock {
    float fraction = 0.0f;  // the last one written, while the clock is awake
    bool ticked = false;    // written since last read
    bool sleeping = false;
    bool backward = false;  // the pass runs backwards (a yoyo's odd passes)
    Ease ease = Ease::Linear;
    // While sleeping: the pass's fraction after the engine's step `frame`, and what each step adds.
    double progress = 0.0;
    double step = 0.0;
    uint64_t frame = 0;
    uint64_t order = 0;  // its tween's place in the order of steps
};

}  // namespace Platform
