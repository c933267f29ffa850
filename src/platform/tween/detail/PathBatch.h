#pragma once

#include <cstddef>

#include "platform/tween/detail/TweenRun.h"
#include "platform/tween/detail/TweenSlot.h"

namespace Platform {

// Path steps of a frame, gathered a few at a time so that the square roots of their facings
// overlap instead of waiting on each other, then written. Only steps that fire no callback are
// gathered, and the engine flushes before anything that could run one, so a target cannot go
// away while it waits here.
class PathBatch {
public:
    static constexpr size_t kCapacity = 16;

    void Add(TweenRun& run, TweenSlot& slot, float fraction) {
        runs_[count_] = &run;
        slots_[count_] = &slot;
        fractions_[count_] = fraction;
        if (++count_ == kCapacity) Flush();
    }
    void Flush();

private:
    TweenRun* runs_[kCapacity];
    TweenSlot* slots_[kCapacity];
    float fractions_[kCapacity];
    size_t count_ = 0;
};

}  // namespace Platform
