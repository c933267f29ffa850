#pragma once

#include <cstdint>

namespace Platform {

// The value a sum reaches when the same step is added to it frame after frame in double
// precision, `for n frames: value = value + step`, found without the loop: within a power of
// two every double lies on the same grid, so the rounded sum moves by the same amount each
// frame until it crosses into the next power of two. Exact, rounding included, so a timeline
// computed from it ends on the very frame the running sum would have. For non-negative values
// and steps.
class FrameSum {
public:
    static double After(double value, double step, uint64_t frames) {
        // A sum read every frame or so: the plain way is the quickest.
        if (frames <= kFewFrames) {
            for (uint64_t i = 0; i < frames; ++i) value = value + step;
            return value;
        }
        return AfterMany(value, step, frames);
    }
    // How many frames the running sum stays below `limit` (the value itself not counted); the
    // largest count for a sum that never gets there.
    static uint64_t FramesBelow(double value, double step, double limit);

    static constexpr uint64_t kNever = UINT64_MAX / 2;

private:
    static constexpr uint64_t kFewFrames = 8;
    static double AfterMany(double value, double step, uint64_t frames);
};

}  // namespace Platform
