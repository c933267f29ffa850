/*
 * Feeds finger events to a touch tracker and checks the touches it hands out frame by frame. Each
 * test makes down, motion, up or cancel calls, then takes a frame through Frame(), which turns the
 * touches into comparable Seen values. Taking a frame moves the tracker on, so the order and
 * number of Frame() calls is part of what is tested.
 */
#ifdef FLYWAYS_HAS_SDL

#include <gtest/gtest.h>

#include <vector>

#include "frontend/sdl/TouchTracker.h"

namespace {

using Frontend::Sdl::TouchTracker;
using Platform::Touch;
using Platform::TouchPhase;

struct Seen {
    int id;
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Seen.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "{id " << seen.id << ", phase " << static_cast<int>(seen.phase) << ", (" << seen.position.x << ", "
         << seen.position.y << "), delta (" << seen.delta.x << ", " << seen.delta.y << ")}";
}

std::vector<Seen> Frame(TouchTracker& tracker) {
    std::vector<Seen> seen;
    for (const Touch& touch : tracker.TakeFrame())
        seen.push_back({touch.fingerId, touch.phase, touch.position, touch.deltaPosition});
    return seen;
}

using Frames = std::vector<Seen>;

TEST(TouchTrackerTest, OneFingerGoesThroughItsPhasesOnePerFrame) {
    TouchTracker tracker;
    EXPECT_TRUE(Frame(tracker).empty());
    tracker.FingerDown(1, 77, {10, 20});
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Began, {10, 20}, {0, 0}}}));
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Stationary, {10, 20}, {0, 0}}}));
    tracker.FingerMotion(1, 77, {12, 25});
    tracker.FingerMotion(1, 77, {15, 30});
    // Two motions in one frame become one touch: the last position wins, and the delta runs from
    // the last reported place, (15, 30) - (10, 20) = (5, 10).
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Moved, {15, 30}, {5, 10}}}));
    tracker.FingerUp(1, 77, {16, 30});
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Ended, {16, 30}, {1, 0}}}));
    EXPECT_TRUE(Frame(tracker).empty());
    EXPECT_EQ(tracker.FingerCount(), 0u);
}

TEST(TouchTrackerTest, ATapBetweenTwoFramesStillBeginsAndEnds) {
    TouchTracker tracker;
    tracker.FingerDown(1, 5, {100, 100});
    tracker.FingerUp(1, 5, {101, 100});
    // Began already carries the lifted position, with no delta; the end waits for the next frame.
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Began, {101, 100}, {0, 0}}}));
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Ended, {101, 100}, {0, 0}}}));
    EXPECT_TRUE(Frame(tracker).empty());
}

TEST(TouchTrackerTest, FingersTakeTheSmallestFreeIdAndCancelTogether) {
    TouchTracker tracker;
    tracker.FingerDown(1, 900, {1, 1});
    tracker.FingerDown(1, 901, {2, 2});
    // The result is dropped on purpose: this frame uses up both Began phases, so finger 901 is
    // Stationary below.
    Frame(tracker);
    tracker.FingerUp(1, 900, {1, 1});
    tracker.FingerDown(1, 902, {3, 3});  // id 0 is still ending this frame
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Ended, {1, 1}, {0, 0}},
                                      {1, TouchPhase::Stationary, {2, 2}, {0, 0}},
                                      {2, TouchPhase::Began, {3, 3}, {0, 0}}}));
    tracker.FingerDown(2, 900, {4, 4});  // same finger number on another device: another finger
    tracker.CancelAll();
    const Frames last = Frame(tracker);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(last[1].phase, TouchPhase::Canceled);
    // Id 0 is free again because its end was reported in the frame before. The new finger still
    // comes last, so the list isn't sorted by id.
    EXPECT_EQ(last[2], (Seen{0, TouchPhase::Began, {4, 4}, {0, 0}})) << "reported began before it is canceled";
    EXPECT_EQ(Frame(tracker), (Frames{{0, TouchPhase::Canceled, {4, 4}, {0, 0}}}));
    EXPECT_TRUE(Frame(tracker).empty());

    // Events for fingers never seen go nowhere.
    tracker.FingerMotion(3, 1, {0, 0});
    tracker.FingerUp(3, 1, {0, 0});
    EXPECT_TRUE(Frame(tracker).empty());
}

}  // namespace

#endif
