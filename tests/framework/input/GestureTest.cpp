/*
 * Checks swipe and pinch recognition by feeding touches to the gestures, mostly by hand and in the
 * last test through the touch handler and a running engine. A swipe needs just the touch passed to
 * it and measures from where that touch began. A pinch is prompted by one touch but reads both
 * fingers from its provider, so the provider has to hold the frame's touches before the gesture is
 * called. Pinch distances are kept squared, and reported amounts are divided by the screen's dpi.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/input/PinchGesture.h"
#include "framework/input/SwipeGesture.h"
#include "framework/input/TouchHandler.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::TouchSystem::ITouchProvider;
using Helpers::TouchSystem::PinchGesture;
using Helpers::TouchSystem::SwipeDirection;
using Helpers::TouchSystem::SwipeGesture;
using Helpers::TouchSystem::TouchHandler;
using Platform::Touch;
using Platform::TouchPhase;

Touch Finger(int id, TouchPhase phase, glm::vec2 position) {
    Touch touch;
    touch.fingerId = id;
    touch.phase = phase;
    touch.position = position;
    return touch;
}

// A frame's touches set by hand.
class FrameTouches : public ITouchProvider {
public:
    std::vector<Touch> touches;
    int TouchCount() const override { return static_cast<int>(touches.size()); }
    const std::vector<Touch>& Touches() const override { return touches; }
    // Leaves `touch` unchanged when the index is past the end.
    bool TryGetTouch(int index, Touch& touch) const override {
        if (index >= TouchCount()) return false;
        touch = touches[static_cast<size_t>(index)];
        return true;
    }
};

TEST(SwipeGestureTest, FiresOncePerBeganTouchPastFiftyPixels) {
    // The threshold includes 50 itself and applies to the longer axis; when both are equal, the
    // horizontal one wins, so (50, 50) is Right. Upwards is positive y. It is in pixels: 50 also
    // fires at 160 dpi in the next test, although this one uses 440.
    const struct {
        const char* name;
        glm::vec2 move;
        std::optional<SwipeDirection> direction;
    } cases[] = {
        {"49 up", {0.0f, 49.0f}, std::nullopt},
        {"50 up", {0.0f, 50.0f}, SwipeDirection::Up},
        {"60 down", {10.0f, -60.0f}, SwipeDirection::Down},
        {"50 right", {50.0f, 0.0f}, SwipeDirection::Right},
        {"49.9 left", {-49.9f, 0.0f}, std::nullopt},
        {"80 left", {-80.0f, 30.0f}, SwipeDirection::Left},
        {"diagonal up right", {50.0f, 50.0f}, SwipeDirection::Right},
        {"diagonal down left", {-70.0f, -70.0f}, SwipeDirection::Left},
    };
    for (const auto& c : cases) {
        SwipeGesture swipe(440.0f);
        std::vector<SwipeDirection> fired;
        swipe.OnSwipe += [&](SwipeDirection d) { fired.push_back(d); };
        const glm::vec2 start{300.0f, 400.0f};
        swipe.OnTouchBegin(Finger(0, TouchPhase::Began, start));
        swipe.OnTouchMoved(Finger(0, TouchPhase::Moved, start + c.move));
        // Three times as far from the start. A gesture that has fired must stay silent here, while
        // one that fell short must fire now: 49 up becomes 147.
        swipe.OnTouchMoved(Finger(0, TouchPhase::Moved, start + c.move * 3.0f));
        if (c.direction) {
            EXPECT_EQ(fired, std::vector<SwipeDirection>{*c.direction}) << c.name << ": one swipe per began touch";
        } else {
            ASSERT_EQ(fired.size(), 1u) << c.name << ": still armed below the threshold";
        }
    }
}

TEST(SwipeGestureTest, ANewBeganTouchOfAnyFingerRearms) {
    SwipeGesture swipe(160.0f);
    std::vector<SwipeDirection> fired;
    swipe.OnSwipe += [&](SwipeDirection d) { fired.push_back(d); };
    swipe.OnTouchMoved(Finger(0, TouchPhase::Moved, {0.0f, 500.0f}));
    EXPECT_TRUE(fired.empty()) << "not armed before a touch begins";

    swipe.OnTouchBegin(Finger(0, TouchPhase::Began, {0.0f, 0.0f}));
    swipe.OnTouchMoved(Finger(0, TouchPhase::Moved, {0.0f, 50.0f}));
    swipe.OnTouchEnded(Finger(0, TouchPhase::Ended, {0.0f, 50.0f}));
    // 200 pixels from the old start, yet the swipe has already been used up and lifting the finger
    // does not arm it again.
    swipe.OnTouchMoved(Finger(0, TouchPhase::Moved, {0.0f, 200.0f}));
    // Another finger arms the gesture and sets a new start. From y 100 to 40 is -60, a swipe down.
    swipe.OnTouchBegin(Finger(1, TouchPhase::Began, {100.0f, 100.0f}));
    swipe.OnTouchMoved(Finger(1, TouchPhase::Moved, {100.0f, 40.0f}));
    EXPECT_EQ(fired, (std::vector<SwipeDirection>{SwipeDirection::Up, SwipeDirection::Down}));
}

TEST(PinchGestureTest, ThresholdIsFiveDensityIndependentPixelsSquared) {
    const struct {
        float dpi;
        // Five density-independent pixels are 5 * dpi / 160 pixels, then squared: 480 dpi gives 15
        // and 225. A dpi of zero or less counts as 160, hence 25.
        float minDeltaPos;
    } cases[] = {{160.0f, 25.0f}, {480.0f, 225.0f}, {320.0f, 100.0f}, {0.0f, 25.0f}, {-1.0f, 25.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PinchGesture(c.dpi).MinDeltaPos(), c.minDeltaPos) << c.dpi;
}

TEST(PinchGestureTest, SmallChangesAddUpUntilTheyPassTheThreshold) {
    FrameTouches frame;
    PinchGesture pinch(160.0f);  // threshold 25 squared pixels
    // The gesture keeps the pointer and reads the touches anew on each call, so `frame` is
    // declared first to outlive it, and the changes made below are seen.
    pinch.SetProvider(&frame);
    std::vector<float> pinches;
    pinch.OnPinch += [&](float amount) { pinches.push_back(amount); };
    auto previous = Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});

    frame.touches = {Finger(0, TouchPhase::Stationary, {0.0f, 0.0f}), Finger(1, TouchPhase::Began, {10.0f, 0.0f})};
    pinch.OnTouchBegin(frame.touches[1]);
    EXPECT_FLOAT_EQ(pinch.LastDistance(), 100.0f);

    // Each step (squared distance -> expected report) moves finger 1 along x.
    const struct {
        float x;
        TouchPhase phase;
        std::optional<float> reported;
    } steps[] = {
        {11.0f, TouchPhase::Moved, std::nullopt},       // 121: +21, below 25
        {11.2f, TouchPhase::Moved, 125.44f - 100.0f},   // +25.44 since the last report
        {11.3f, TouchPhase::Stationary, std::nullopt},  // neither finger moved
        {10.0f, TouchPhase::Moved, 100.0f - 125.44f},   // closing: negative
        {0.0f, TouchPhase::Moved, -100.0f},
    };
    for (const auto& step : steps) {
        pinches.clear();
        frame.touches[1] = Finger(1, step.phase, {step.x, 0.0f});
        pinch.OnTouchMoved(frame.touches[1]);
        if (step.reported) {
            ASSERT_EQ(pinches.size(), 1u) << step.x;
            // Squaring 11.2 is not exact in float, so the comparison allows a small difference.
            EXPECT_NEAR(pinches[0], *step.reported / 160.0f, 1e-5f) << step.x;
        } else {
            EXPECT_TRUE(pinches.empty()) << step.x;
        }
    }
    Platform::Log::SetSink(std::move(previous));
}

TEST(PinchGestureTest, NeedsExactlyTwoTouches) {
    FrameTouches frame;
    PinchGesture pinch(160.0f);
    pinch.SetProvider(&frame);
    int began = 0;
    int pinched = 0;
    pinch.OnPinchBegan += [&](glm::vec3) { ++began; };
    pinch.OnPinch += [&](float) { ++pinched; };
    frame.touches = {Finger(0, TouchPhase::Began, {0.0f, 0.0f})};
    pinch.OnTouchBegin(frame.touches[0]);
    // Fingers 0 and 1 are 500 pixels apart, far beyond the threshold, so only the third touch
    // keeps the pinch from being reported.
    frame.touches = {Finger(0, TouchPhase::Moved, {0.0f, 0.0f}), Finger(1, TouchPhase::Moved, {500.0f, 0.0f}),
                     Finger(2, TouchPhase::Began, {9.0f, 9.0f})};
    pinch.OnTouchBegin(frame.touches[2]);
    pinch.OnTouchMoved(frame.touches[0]);
    EXPECT_EQ(began, 0);
    EXPECT_EQ(pinched, 0);
}

class PinchThroughHandlerTest : public Testing::EngineFixture {};

TEST_F(PinchThroughHandlerTest, TwoFingersDownTogetherBeginThePinchTwiceAtTheSameDistance) {
    // The amounts checked at the end are divided by this 160 dpi.
    engine.input().SetScreen({1080.0f, 1920.0f}, 160.0f);
    PinchGesture& pinch = TouchHandler::Instance(engine).Register<PinchGesture>();
    std::vector<glm::vec3> mids;
    pinch.OnPinchBegan += [&](glm::vec3 mid) { mids.push_back(mid); };
    std::vector<std::string> lines;
    auto previous = Platform::Log::SetSink([&](Platform::LogLevel, std::string_view t) { lines.emplace_back(t); });

    // Both touches begin in one frame. The handler passes them on one at a time, but the provider
    // already shows both, so each call finds two fingers and begins the pinch with the same middle
    // point.
    backend.QueueFrameTouches(
        {Finger(0, TouchPhase::Began, {100.0f, 100.0f}), Finger(1, TouchPhase::Began, {200.0f, 300.0f})});
    Frames(1);
    EXPECT_EQ(mids, (std::vector<glm::vec3>{{150.0f, 200.0f, 0.0f}, {150.0f, 200.0f, 0.0f}}));
    EXPECT_EQ(pinch.MidPoint, glm::vec2(150.0f, 200.0f));
    EXPECT_FLOAT_EQ(pinch.LastDistance(), 100.0f * 100.0f + 200.0f * 200.0f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " P0: (100.00, 100.00) -- P1: (200.00, 300.00) -- Mid: (150.00, 200.00)");

    std::vector<float> pinches;
    pinch.OnPinch += [&](float amount) { pinches.push_back(amount); };
    backend.QueueFrameTouches(
        {Finger(0, TouchPhase::Moved, {90.0f, 100.0f}), Finger(1, TouchPhase::Moved, {210.0f, 300.0f})});
    Frames(1);
    Platform::Log::SetSink(std::move(previous));
    // Two moved touches: the first call reports the whole change, the second finds nothing new.
    ASSERT_EQ(pinches.size(), 1u);
    // 120² + 200² is 54400, which is 4400 more than the 50000 at the start; divided by 160 that is
    // 27.5. The first call stores the new distance, so the second sees a change of 0.
    EXPECT_FLOAT_EQ(pinches[0], (120.0f * 120.0f + 200.0f * 200.0f - 50000.0f) / 160.0f);
    EXPECT_GT(pinches[0], 0.0f) << "spreading the fingers is positive";
}

}  // namespace
