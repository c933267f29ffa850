#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/haptics/HapticManager.h"
#include "framework/input/TouchHandler.h"
#include "game/airplanes/ControlManager.h"
#include "platform/haptics/RecordingHapticsLibrary.h"
#include "platform/ui/UiFixture.h"

namespace {

using Game::AirPlanes::ControlManager;
using Platform::TouchPhase;

// Taps on a 1080 x 1920 screen with one button at the bottom left; the control's two events are
// written down with the frame they came in.
class ControlManagerTest : public Testing::UiFixture {
protected:
    Platform::RecordingHapticsLibrary library;
    Helpers::TouchSystem::TouchHandler& touches = Helpers::TouchSystem::TouchHandler::Instance(engine);
    Helpers::Haptic::HapticManager& haptics =
        engine.CreateNode("HapticManager").AddComponent<Helpers::Haptic::HapticManager>(library);
    ControlManager& control = engine.CreateNode("ControlManager").AddComponent<ControlManager>();
    Platform::Node& button = Button(canvasNode, "Button_AirPlane", {100.0f, 100.0f}, {200.0f, 100.0f});
    const glm::vec2 onButton{200.0f, 150.0f};
    const glm::vec2 onMap{700.0f, 1200.0f};

    std::vector<int64_t> increases;
    std::vector<int64_t> decreases;

    ControlManagerTest() {
        control.OnInstaller(touches, &haptics, &events);
        control.MovementSpeedIncrease += [this] { increases.push_back(engine.time().frameCount); };
        control.MovementSpeedDecrease += [this] { decreases.push_back(engine.time().frameCount); };
        Frames(1);
    }

    int64_t Frame() const { return engine.time().frameCount; }
    // Down in the next frame, up in the one after; returns the frame of the lift.
    int64_t Tap(glm::vec2 at) {
        for (auto& frame : Platform::EventSystem::TapTouches(at)) backend.QueueFrameTouches(std::move(frame));
        Frames(2);
        return Frame();
    }
    size_t Presets() const {
        return static_cast<size_t>(std::count_if(library.Calls().begin(), library.Calls().end(), [](const auto& call) {
            return call.kind == Platform::HapticCall::Kind::Preset && call.type == Platform::HapticTypes::LightImpact;
        }));
    }
    void Clear() {
        increases.clear();
        decreases.clear();
    }
};

constexpr int64_t kIdleFrames = 45;  // 0.75 s of 1/60 s frames: the first frame strictly past it is the 46th

TEST_F(ControlManagerTest, ATapOnAButtonChangesNoSpeedAndPlaysNoHaptic) {
    Frames(60);  // let the idle slow-downs pass
    Clear();
    Tap(onButton);
    EXPECT_TRUE(increases.empty());
    EXPECT_EQ(Presets(), 0u);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Button_AirPlane.down", "Button_AirPlane.up", "Button_AirPlane.click"}));
}

TEST_F(ControlManagerTest, ATapOnTheMapSpeedsUpAtOnceAndSlowsDownJustAfterThreeQuartersOfASecond) {
    Frames(10);
    Clear();
    const int64_t lift = Tap(onMap);
    ASSERT_EQ(increases, std::vector<int64_t>{lift - 1}) << "in the frame the finger went down";
    EXPECT_EQ(Presets(), 1u);
    Frames(kIdleFrames + 1);
    ASSERT_EQ(decreases.size(), 1u);
    const double after = static_cast<double>(decreases[0] - lift + 1) / 60.0;  // the lift frame counts too
    EXPECT_GT(after, 0.75);
    EXPECT_LE(after, 0.75 + 1.5 / 60.0);
    // Nobody touches: again every further 0.75 s.
    Frames(2 * (kIdleFrames + 1));
    ASSERT_EQ(decreases.size(), 3u);
    EXPECT_NEAR(static_cast<double>(decreases[2] - decreases[1]) / 60.0, 0.75, 1.5 / 60.0);
}

TEST_F(ControlManagerTest, TapsHalfASecondApartKeepTheSpeedUntilTheLastLift) {
    Frames(10);
    Clear();
    Tap(onMap);
    Frames(28);  // the next tap goes down 0.5 s after the first
    const int64_t lastLift = Tap(onMap);
    EXPECT_EQ(increases.size(), 2u);
    EXPECT_TRUE(decreases.empty());
    EXPECT_EQ(Presets(), 2u);
    Frames(kIdleFrames + 1);
    ASSERT_EQ(decreases.size(), 1u);
    EXPECT_NEAR(static_cast<double>(decreases[0] - lastLift + 1) / 60.0, 0.75, 1.5 / 60.0);
}

TEST_F(ControlManagerTest, AFingerHeldDownDoesNotKeepTheSpeed) {
    Frames(30);  // 0.5 s of idle time that a new touch does not clear
    Clear();
    backend.QueueFrameTouches({Finger(0, onMap, TouchPhase::Began)});
    for (int i = 0; i < 120; ++i) backend.QueueFrameTouches({Finger(0, onMap, TouchPhase::Stationary)});
    Frames(1);
    const int64_t down = Frame();
    EXPECT_EQ(increases, std::vector<int64_t>{down});
    Frames(120);
    ASSERT_GE(decreases.size(), 2u);
    const double first = static_cast<double>(decreases[0] - down) / 60.0;
    EXPECT_LE(first, 0.75 - 0.5 + 2.0 / 60.0) << "the idle time from before the touch still counts";
    for (size_t i = 1; i < decreases.size(); ++i)
        EXPECT_NEAR(static_cast<double>(decreases[i] - decreases[i - 1]) / 60.0, 0.75, 1.5 / 60.0);
    EXPECT_EQ(decreases.size(), 3u) << "2 s held: after 0.25 s, 1 s and 1.75 s";
}

TEST_F(ControlManagerTest, WithNobodyListeningTheEventsAreHarmlessAndDestructionLetsGoOfTheTouches) {
    ControlManager& lonely = engine.CreateNode("Lonely").AddComponent<ControlManager>();
    lonely.OnInstaller(touches, nullptr);
    const size_t listeners = touches.OnTouchBeginEvent.ListenerCount();
    Tap(onMap);
    Frames(kIdleFrames + 2);
    lonely.GetNode().Destroy();
    Frames(1);
    EXPECT_EQ(touches.OnTouchBeginEvent.ListenerCount(), listeners - 1);
    Tap(onMap);  // reaches only the fixture's control now
    EXPECT_FALSE(increases.empty());
}

// A handler that goes first (a scene's, a test's) is let go of, not reached through a dangling pointer.
TEST_F(ControlManagerTest, AControlThatOutlivesItsTouchHandlerGoesQuietly) {
    auto handler = std::make_unique<Helpers::TouchSystem::TouchHandler>(engine);
    ControlManager& outliving = engine.CreateNode("Outliving").AddComponent<ControlManager>();
    outliving.OnInstaller(*handler, nullptr);
    EXPECT_EQ(handler->OnTouchBeginEvent.ListenerCount(), 1u);
    handler.reset();
    Frames(1);
    outliving.OnInstaller(touches, nullptr);  // lets go of the old handler first
    outliving.GetNode().Destroy();
    Frames(1);
    Tap(onMap);
    EXPECT_FALSE(increases.empty()) << "the fixture's control still hears the shared handler";
}

}  // namespace
