#pragma once

#include <algorithm>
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
    // A step waits for `kLead` later ones before it is written, so that the part of its path's
    // table it reads, fetched when it is added, has arrived by then. The steps wait in a ring of
    // two halves, written a half at a time.
    static constexpr size_t kLead = 32;
    static constexpr size_t kCapacity = 2 * kLead;

    // `fraction` is the time fraction of the pass, inside it; the ease is applied here.
    void Add(TweenRun& run, TweenSlot& slot, float fraction) {
        const float eased = EaseInPass(run.ease, fraction);
        slot.path.Prefetch(eased);
        const size_t at = (first_ + count_) % kCapacity;
        runs_[at] = &run;
        slots_[at] = &slot;
        fractions_[at] = eased;
        if (++count_ == kCapacity) {
            Write(first_, first_ + kLead);
            first_ = (first_ + kLead) % kCapacity;
            count_ -= kLead;
        }
    }
    // Writes every step gathered.
    void Flush() {
        const size_t end = first_ + count_;
        Write(first_, std::min(end, kCapacity));
        if (end > kCapacity) Write(0, end - kCapacity);
        first_ = 0;
        count_ = 0;
    }

private:
    // Places begin..end of the ring, which does not wrap there.
    void Write(size_t begin, size_t end);

    TweenRun* runs_[kCapacity];
    TweenSlot* slots_[kCapacity];
    float fractions_[kCapacity];  // eased
    size_t first_ = 0;            // the oldest step waiting: 0 or kLead
    size_t count_ = 0;
};

}  // namespace Platform
