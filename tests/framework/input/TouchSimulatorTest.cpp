/*
 * Feeds mouse states frame by frame to a simulator that turns the primary button into a touch with
 * finger id 0. Each test sets the mouse and then runs a frame, after which the simulator's touches
 * or events show the result. The simulator carries state from one frame to the next, so the order
 * of the frames matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/TouchSimulator.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::TouchSystem::TouchSimulator;
using Platform::TouchPhase;

class TouchSimulatorTest : public Testing::EngineFixture {};

TEST_F(TouchSimulatorTest, ThePrimaryButtonIsOneTouch) {
    TouchSimulator simulator(engine);
    // Each row is one frame and builds on the row before. The delta is the movement since the
    // previous frame: from (10, 20) to (13, 24) gives (3, 4). The release also moves the mouse, to
    // (15, 31), yet it reports the new position with a zero delta.
    const struct {
        const char* name;
        glm::vec2 mouse;
        bool down, held, up;
        int touches;
        TouchPhase phase;
        glm::vec2 delta;
    } frames[] = {
        {"idle", {5, 5}, false, false, false, 0, TouchPhase::Canceled, {0, 0}},
        {"press", {10, 20}, true, true, false, 1, TouchPhase::Began, {0, 0}},
        {"hold still", {10, 20}, false, true, false, 1, TouchPhase::Stationary, {0, 0}},
        {"drag", {13, 24}, false, true, false, 1, TouchPhase::Moved, {3, 4}},
        {"drag on", {13, 30}, false, true, false, 1, TouchPhase::Moved, {0, 6}},
        {"release", {15, 31}, false, false, true, 1, TouchPhase::Ended, {0, 0}},
        {"after", {15, 31}, false, false, false, 0, TouchPhase::Canceled, {0, 0}},
        // A click whose release came within the press frame still ends.
        {"quick click", {40, 40}, true, false, true, 1, TouchPhase::Began, {0, 0}},
        {"quick click ends", {40, 40}, false, false, false, 1, TouchPhase::Ended, {0, 0}},
        {"idle again", {40, 40}, false, false, false, 0, TouchPhase::Canceled, {0, 0}},
    };
    for (const auto& f : frames) {
        engine.input().SetMouse(f.mouse, f.down, f.held, f.up, 0.0f);
        Frames(1);
        // A wrong count ends the test, since the touch read below might not exist and later rows
        // depend on this one.
        ASSERT_EQ(simulator.TouchCount(), f.touches) << f.name;
        // Rows without a touch have nothing to compare, so their phase and delta are only
        // placeholders.
        if (f.touches == 0) continue;
        const auto& touch = simulator.Touches()[0];
        EXPECT_EQ(touch.fingerId, 0) << f.name;
        EXPECT_EQ(touch.phase, f.phase) << f.name;
        EXPECT_EQ(touch.position, f.mouse) << f.name;
        EXPECT_EQ(touch.deltaPosition, f.delta) << f.name;
    }
}

TEST_F(TouchSimulatorTest, RaisesTheHandlersEvents) {
    TouchSimulator simulator(engine);
    std::vector<std::string> seen;
    simulator.OnTouchBeginEvent += [&](Platform::Touch) { seen.push_back("began"); };
    simulator.OnTouchEndedEvent += [&](Platform::Touch) { seen.push_back("ended"); };
    backend.QueueFrameTouches({Platform::Touch{}});  // real touches are ignored
    // One press frame and one release frame give exactly one "began" and one "ended"; the touch
    // queued on the backend adds no entry.
    engine.input().SetMouse({1, 1}, true, true, false, 0.0f);
    Frames(1);
    engine.input().SetMouse({1, 1}, false, false, true, 0.0f);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended"}));
}

}  // namespace
