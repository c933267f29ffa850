#pragma once

#include "platform/core/Node.h"
#include "platform/tween/TweenClock.h"
#include "platform/tween/detail/TweenRun.h"
#include "platform/tween/detail/TweenSlot.h"

namespace Platform {

// Reads a tween's start values from its target and writes the values of a point of its pass.
// Neither touches a target whose lifeline has ended.
class TweenValueWriter {
public:
    static bool TargetAlive(const TweenRun& run, const TweenSlot& slot);
    static void CaptureStart(TweenRun& run, TweenSlot& slot);
    // `fraction` is the time fraction of one pass, 0 to 1; the ease is applied here. The node
    // tweens read only the run; the others read the slot too.
    static void Write(TweenRun& run, TweenSlot& slot, float fraction);
    // The same for a target known to be alive.
    static void WriteAlive(TweenRun& run, TweenSlot& slot, float fraction);
    // And with the common node tweens inline.
    static void WriteLive(TweenRun& run, TweenSlot& slot, float fraction);
};

inline bool TweenValueWriter::TargetAlive(const TweenRun& run, const TweenSlot& slot) {
    return (!run.life || run.life->alive) && (!run.Has(TweenRun::kHasLink) || slot.link->alive);
}

inline void TweenValueWriter::WriteLive(TweenRun& run, TweenSlot& slot, float fraction) {
    if (run.kind == TweenKind::Clock) {
        run.clock->fraction = EaseValue(run.ease, fraction);
        run.clock->ticked = true;
        return;
    }
    if (run.kind == TweenKind::Move) {
        const float e = EaseValue(run.ease, fraction);
        const glm::vec3 position = (1.0f - e) * run.from + e * run.to;
        if (run.Has(TweenRun::kLocal)) {
            run.node->SetLocalPosition(position);
        } else {
            run.node->SetPosition(position);
        }
        return;
    }
    WriteAlive(run, slot, fraction);
}

}  // namespace Platform
