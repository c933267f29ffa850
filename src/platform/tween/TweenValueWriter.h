#pragma once

#include "platform/tween/TweenSlot.h"

namespace Platform {

// Reads a tween's start values from its target and writes the values of a point of its pass.
// Neither touches a target whose lifeline has ended.
class TweenValueWriter {
public:
    static bool TargetAlive(const TweenSlot& slot) {
        return (!slot.life || slot.life->alive) && (!slot.link || slot.link->alive);
    }
    static void CaptureStart(TweenSlot& slot);
    // `fraction` is the time fraction of one pass, 0 to 1; the ease is applied here.
    static void Write(TweenSlot& slot, float fraction);
};

}  // namespace Platform
