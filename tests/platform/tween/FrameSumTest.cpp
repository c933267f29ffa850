#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/tween/FrameSum.h"

namespace {

using Platform::FrameSum;

double Summed(double value, double step, uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i) value = value + step;
    return value;
}

uint64_t CountedBelow(double value, double step, double limit) {
    uint64_t frames = 0;
    while (value + step < limit) {
        value = value + step;
        ++frames;
    }
    return frames;
}

// The steps a flight's clock adds: a frame of game time over the pass, at the paces taps give.
TEST(FrameSumTest, MatchesTheRunningSumBitForBitOverManyBinades) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> seconds(0.2, 40.0);
    std::uniform_int_distribution<int> pace(0, 3);
    constexpr float kPaces[] = {1.0f, 0.5f, 2.0f, 3.7f};
    for (int i = 0; i < 300; ++i) {
        const float rate = static_cast<float>(kPaces[pace(random)] / seconds(random));
        const double step = static_cast<double>(1.0f / 60.0f) * rate;
        const double start = i % 3 == 0 ? 0.0 : step * static_cast<double>(i % 7);
        const float limit = std::nextafter(1.0f, 0.0f);
        const uint64_t below = CountedBelow(start, step, limit);
        ASSERT_EQ(FrameSum::FramesBelow(start, step, limit), below) << "pass " << i;
        for (uint64_t frames : {uint64_t{0}, uint64_t{1}, below / 3, below - 1, below, below + 1})
            ASSERT_EQ(FrameSum::After(start, step, frames), Summed(start, step, frames)) << i << " after " << frames;
    }
}

TEST(FrameSumTest, HandlesStepsOnTheGridHalfwayAndTooSmallToCount) {
    const double unit = std::ldexp(1.0, -53);  // of [0.5, 1)
    struct Case {
        double value;
        double step;
        uint64_t frames;
        double limit;
    };
    const Case cases[] = {
        {0.5, 0.5 * unit, 10, 0.75},                         // half a unit: ties to even, and stays
        {0.5, 1.5 * unit, 1000, 0.5 + 1500.0 * unit},        // a unit and a half, from an even value
        {0.5 + unit, 2.5 * unit, 1000, 0.5 + 900.0 * unit},  // ... and from an odd one
        {0.75, std::ldexp(1.0, -10), 300, 1.0},              // on the grid, up to and past 1
        {0.25, 0.1, 20, 1.0},                                // a step of the value's size
        {1.0, std::ldexp(1.0, -60), 5, 2.0},                 // below half a unit: stays put
        {0.0, 1.0 / 60.0, 61, 1.0},                          // from nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameSum::After(c.value, c.step, c.frames), Summed(c.value, c.step, c.frames)) << c.value;
        if (c.value + c.step > c.value) {
            EXPECT_EQ(FrameSum::FramesBelow(c.value, c.step, c.limit), CountedBelow(c.value, c.step, c.limit))
                << c.value;
        } else {
            EXPECT_EQ(FrameSum::FramesBelow(c.value, c.step, c.limit), FrameSum::kNever) << "never gets there";
        }
    }
    EXPECT_EQ(FrameSum::FramesBelow(0.9, 0.01, 0.5), 0u) << "already past";
}

}  // namespace
