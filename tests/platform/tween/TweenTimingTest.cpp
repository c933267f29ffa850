/*
 * Checks where tweens put a node's x after a fixed number of 1/60 s frames, and that the eases hit
 * their end points. MoveX supplies a linear motion, so the expected x is a plain fraction of the
 * elapsed time. The first test runs a table of cases through one loop; the next two steer the
 * clocks and a tween's handle between groups of frames, so their steps build on each other. End
 * values are compared exactly, values on the way within 1e-4.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/tween/TweenEngine.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Axis;
using Platform::Ease;
using Platform::LoopType;
using Platform::Node;
using Platform::TweenEngine;

// Moves the node's x from 0 to 10, linearly, over `seconds`.
Platform::Tween MoveX(TweenEngine& tweens, Node& node, float seconds, float to = 10.0f) {
    return tweens.MoveAxis(node, Axis::X, to, seconds).SetEase(Ease::Linear);
}

struct TimingCase {
    std::string name;
    // Builds the tween on a fresh node. The result type is void, so a callable that returns a
    // sequence fits too and its result is dropped.
    std::function<void(TweenEngine&, Node&)> make;
    int frames;
    float expected;
    bool exact;  // lands on an end value, so it must be that value to the bit
};

// Adds nothing to the fixture; the derived name only gives these tests a suite of their own.
class TweenTimingTest : public Testing::EngineFixture {};

// The elapsed time after 19 frames runs 1/150 s past 0.31 s; that leftover must show up in the
// next pass or the next child instead of being lost.
TEST_F(TweenTimingTest, EndValuesLandExactlyAndLeftoverTimeCarriesOver) {
    // About 0.00667 s. The frame step is rounded to float before it is multiplied in double, so
    // the rounding of a float frame step is part of the expected value.
    const float leftover = static_cast<float>(19.0 * static_cast<double>(static_cast<float>(1.0 / 60.0)) - 0.31);
    // The second child must start where the first one ends, at 10, and not at the 0 the node has
    // while the sequence is built. That makes its travel 14 units, from 10 to -4, in 0.4 s.
    auto sequenceOfTwo = [](TweenEngine& tweens, Node& node) {
        auto sequence = tweens.CreateSequence();
        sequence.Append(MoveX(tweens, node, 0.31f)).Append(MoveX(tweens, node, 0.4f, -4.0f));
        return sequence;
    };
    // Frame counts come from the durations. The endless yoyo has run 1.1 s after 66 frames, which
    // is 5.5 passes of 0.2 s, so pass six is half way from 10 back to 0. The sequence lasts 0.71 s
    // and ends between frames 42 (0.7 s) and 43; its yoyo lasts 1.42 s and ends between frames 85
    // and 86.
    const std::vector<TimingCase> cases = {
        {"one pass, on a frame", [](auto& t, auto& n) { MoveX(t, n, 1.0f); }, 60, 10.0f, true},
        {"one pass, half way", [](auto& t, auto& n) { MoveX(t, n, 1.0f); }, 30, 5.0f, false},
        {"one pass ending between frames", [](auto& t, auto& n) { MoveX(t, n, 0.31f); }, 19, 10.0f, true},
        {"delay, then half way", [](auto& t, auto& n) { MoveX(t, n, 0.5f).SetDelay(0.25f); }, 30, 5.0f, false},
        {"delay, then the end", [](auto& t, auto& n) { MoveX(t, n, 0.5f).SetDelay(0.25f); }, 45, 10.0f, true},
        {"yoyo twice: back on the start", [](auto& t, auto& n) { MoveX(t, n, 0.5f).SetLoops(2, LoopType::Yoyo); }, 60,
         0.0f, true},
        {"yoyo three times: on the end", [](auto& t, auto& n) { MoveX(t, n, 0.5f).SetLoops(3, LoopType::Yoyo); }, 90,
         10.0f, true},
        {"yoyo: leftover runs back", [](auto& t, auto& n) { MoveX(t, n, 0.31f).SetLoops(2, LoopType::Yoyo); }, 19,
         10.0f * (0.31f - leftover) / 0.31f, false},
        {"restart three times: on the end", [](auto& t, auto& n) { MoveX(t, n, 0.3f).SetLoops(3); }, 54, 10.0f, true},
        {"restart: leftover starts over", [](auto& t, auto& n) { MoveX(t, n, 0.31f).SetLoops(2); }, 19,
         10.0f * leftover / 0.31f, false},
        {"endless yoyo, half way back in pass six",
         [](auto& t, auto& n) { MoveX(t, n, 0.2f).SetLoops(-1, LoopType::Yoyo); }, 66, 5.0f, false},
        {"sequence: leftover goes to the next child", sequenceOfTwo, 19, 10.0f - 14.0f * leftover / 0.4f, false},
        {"sequence: on the last end", sequenceOfTwo, 43, -4.0f, true},
        {"yoyo sequence: back on the start", [&](auto& t, auto& n) { sequenceOfTwo(t, n).SetLoops(2, LoopType::Yoyo); },
         86, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = engine.CreateNode(c.name);
        c.make(engine.tweens(), node);
        Frames(c.frames);
        if (c.exact) {
            EXPECT_EQ(node.Position().x, c.expected);
        } else {
            EXPECT_NEAR(node.Position().x, c.expected, 1e-4f);
        }
        // The engine is shared by the cases and the endless yoyo never ends by itself, so
        // leftovers must go before the next case runs its frames.
        engine.tweens().KillAll();
    }
}

TEST_F(TweenTimingTest, GameTimeTweensFollowTheTimeScaleAndRealTimeTweensTheWallClock) {
    backend.SetRealTimeFollowsFrames(false);
    Node& game = engine.CreateNode("game");
    Node& real = engine.CreateNode("real");
    MoveX(engine.tweens(), game, 1.0f);
    MoveX(engine.tweens(), real, 1.0f).SetRealTime();

    Frames(30);  // half a second of game time, no wall-clock time
    EXPECT_NEAR(game.Position().x, 5.0f, 1e-4f);
    EXPECT_EQ(real.Position().x, 0.0f);

    backend.AdvanceRealTime(0.25);
    // One frame has to run before the tween takes up the quarter second of wall-clock time. The
    // game tween moves on by that frame too, to about 5.17.
    Frames(1);
    EXPECT_NEAR(real.Position().x, 2.5f, 1e-4f);

    // The game's clock stands still; the wall clock runs the real-time tween to its end.
    engine.SetTimeScale(0.0f);
    backend.SetRealTimeFollowsFrames(true);
    const float frozen = game.Position().x;
    // 45 frames are 0.75 s of wall-clock time; with the 0.25 s from before, the real-time tween
    // reaches exactly its one second.
    Frames(45);
    EXPECT_EQ(game.Position().x, frozen);
    EXPECT_EQ(real.Position().x, 10.0f);
}

TEST_F(TweenTimingTest, PlaybackRateChangedMidFlight) {
    Node& node = engine.CreateNode("plane");
    TweenEngine& tweens = engine.tweens();
    const Platform::TweenHandle flight = MoveX(tweens, node, 2.0f);
    Frames(30);
    EXPECT_NEAR(node.Position().x, 2.5f, 1e-4f);

    tweens.SetTimeScale(flight, 2.0f);
    EXPECT_EQ(tweens.TimeScale(flight), 2.0f);
    // Half a second at double rate adds one second to the half already played: 1.5 s of 2 s puts x
    // at 7.5.
    Frames(30);  // one second of tween time
    EXPECT_NEAR(node.Position().x, 7.5f, 1e-4f);

    tweens.Pause(flight);
    Frames(10);
    EXPECT_NEAR(node.Position().x, 7.5f, 1e-4f);
    EXPECT_TRUE(tweens.IsActive(flight));
    EXPECT_FALSE(tweens.IsPlaying(flight));

    tweens.Play(flight);
    // The doubled rate must survive the pause: 15 frames then give the missing 0.5 s, while at
    // normal rate x would only reach 8.75.
    Frames(15);
    EXPECT_EQ(node.Position().x, 10.0f);
    EXPECT_FALSE(tweens.IsActive(flight));
    // A handle to a finished tween may still be asked; it reports a rate of 0, not the last one
    // set.
    EXPECT_EQ(tweens.TimeScale(flight), 0.0f);
}

TEST_F(TweenTimingTest, EasesStartAndEndExactly) {
    struct EaseCase {
        Ease ease;
        float at, expected;
    };
    // OutBack runs past its target before it settles, hence a value above 1 at 0.7. InOutQuad is
    // sampled in both halves because they follow different curves: 2 * 0.25 * 0.25 = 0.125, and 1
    // - 0.125 = 0.875 at the mirrored point.
    for (const auto& c : std::vector<EaseCase>{{Ease::Linear, 0.25f, 0.25f},
                                               {Ease::InQuad, 0.5f, 0.25f},
                                               {Ease::OutQuad, 0.5f, 0.75f},
                                               {Ease::InOutQuad, 0.25f, 0.125f},
                                               {Ease::InOutQuad, 0.75f, 0.875f},
                                               {Ease::OutBack, 0.7f, 1.0802f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Platform::EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Platform::EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Platform::EaseValue(c.ease, c.at), c.expected, 1e-4f);
    }
}

}  // namespace
