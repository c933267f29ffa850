/*
 * Checks the helpers that start, delay and cancel coroutines, and the call and dispose helpers
 * that tolerate unset arguments. The coroutine tests start a routine on the shared host, on a
 * component or directly on the engine, step the simulated engine with Frames or Seconds, and then
 * look at whether and in which frame the callback ran. A frame advances game time by 1/60 s, so
 * 0.2 s is 12 frames, and absolute frame numbers count from a fresh engine at frame 0. Scene loads
 * and node destruction are placed between steps to show which routines outlive them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "framework/events/CoroutineUtil.h"
#include "framework/events/EventExtensionMethods.h"
#include "framework/events/MonoExtensions.h"
#include "framework/events/OrvoCoroutine.h"
#include "platform/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::OrvoEvents::CoroutineUtil;
using Helpers::OrvoEvents::EventExtensionMethods;
using Helpers::OrvoEvents::MonoExtensions;
using Helpers::OrvoEvents::OrvoCoroutine;
using Helpers::OrvoEvents::TimeSpan;
using namespace std::chrono_literals;

class Owner : public Platform::Component {};

class RoutineHelpersTest : public Testing::EngineFixture {
protected:
    // Records the frame of each call.
    std::vector<int64_t> calls;
    // The returned callback holds a pointer to the fixture and reads the frame count when it runs,
    // not when Record() is called.
    std::function<void()> Record() {
        return [this] { calls.push_back(engine.time().frameCount); };
    }
    // Looks at root nodes only and skips those marked destroyed, so a host component on a child
    // node or under another node name does not count.
    size_t HostNodes() {
        size_t count = 0;
        for (const auto& scene : engine.LoadedScenes())
            for (const auto& root : scene->roots)
                if (root->Name() == "OrvoCoroutine" && !root->IsDestroyed()) ++count;
        return count;
    }
};

TEST_F(RoutineHelpersTest, InstanceIsOneHostThatSurvivesSceneChanges) {
    engine.scenes().Register("A", [](Platform::Engine&, Platform::Scene&) {});
    engine.scenes().Load("A");
    OrvoCoroutine& host = OrvoCoroutine::Instance(engine);
    EXPECT_EQ(&OrvoCoroutine::Instance(engine), &host);
    EXPECT_EQ(OrvoCoroutine::Current(), &host);
    EXPECT_EQ(host.GetNode().Name(), "OrvoCoroutine");
    EXPECT_TRUE(host.GetNode().GetScene()->persistent);
    // The second load replaces the scene that was current when the host was made; the host stays
    // because its node lives in the persistent scene.
    engine.scenes().Load("A");
    EXPECT_EQ(&OrvoCoroutine::Instance(engine), &host);
    EXPECT_EQ(HostNodes(), 1u);
}

TEST_F(RoutineHelpersTest, InstanceAdoptsAHostAlreadyInTheScene) {
    auto& placed = engine.CreateNode("Services").CreateChild("Routines").AddComponent<OrvoCoroutine>();
    EXPECT_EQ(&OrvoCoroutine::Instance(engine), &placed);
    EXPECT_EQ(HostNodes(), 0u);  // no node of its own was made
}

TEST_F(RoutineHelpersTest, ADestroyedHostStopsItsRoutinesAndIsReplacedOnNextUse) {
    OrvoCoroutine& host = OrvoCoroutine::Instance(engine);
    // Taken before the destruction, because the reference must not be used once the host is gone;
    // the handle can still tell that it expired.
    const auto hostHandle = host.Handle();
    host.Timer(1s, Record());
    host.GetNode().Destroy();
    EXPECT_EQ(OrvoCoroutine::Current(), nullptr);  // dying already: not handed out
    Frames(1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
    OrvoCoroutine& next = OrvoCoroutine::Instance(engine);
    EXPECT_TRUE(hostHandle.expired());
    EXPECT_EQ(next.GetNode().Name(), "OrvoCoroutine");
    // Runs past the 1 s at which the old timer was due, so a routine carried over to the new host
    // would show up in calls.
    Seconds(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RoutineHelpersTest, TimerRunsInGameTimeAcrossASceneChange) {
    engine.scenes().Register("First", [](Platform::Engine&, Platform::Scene&) {});
    engine.scenes().Register("Second", [](Platform::Engine&, Platform::Scene&) {});
    engine.scenes().Load("First");
    auto& owner = engine.CreateNode("Button").AddComponent<Owner>();
    // The ticks are 100 ns each, so 15,000,000 of them are 1.5 s, or 90 frames.
    OrvoCoroutine::Instance(engine).Timer(TimeSpan{15'000'000}, Record());  // 1.5 s
    bool ownedCallRan = false;
    // Due at frame 60. The scene change at frame 30 destroys the owner first, while the host's
    // timer carries on to frame 90.
    MonoExtensions::InvokeWithDelay(owner, 1.0f, [&] { ownedCallRan = true; });
    Frames(30);
    engine.scenes().Load("Second");
    Frames(59);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<int64_t>{90}));
    EXPECT_FALSE(ownedCallRan);  // its component went with the first scene
}

TEST_F(RoutineHelpersTest, StopTimerStopsOnlyASetHandle) {
    OrvoCoroutine& host = OrvoCoroutine::Instance(engine);
    const auto stopped = host.Timer(100ms, Record());
    host.Timer(200ms, Record());
    // An empty handle must be accepted and must leave both timers alone.
    host.StopTimer({});
    // This timer was due at frame 6; the remaining one fires at 0.2 s, which is frame 12.
    host.StopTimer(stopped);
    Seconds(1);
    EXPECT_EQ(calls, (std::vector<int64_t>{12}));
}

TEST_F(RoutineHelpersTest, WaitForFrameCallsAtTheEndOfTheFrame) {
    OrvoCoroutine& host = OrvoCoroutine::Instance(engine);
    host.WaitForFrame(Record());
    host.WaitForFrame(nullptr);  // unset callback: the routine just ends
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<int64_t>{1}));
    Frames(1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineHelpersTest, NextFrameCoroutineCountsFrames) {
    struct Case {
        int32_t frameCount;
        std::vector<int64_t> callFrames;  // 0: during the start call
    };
    // Zero and negative counts call back inside StartRoutine, before a frame has passed.
    for (const Case& c : {Case{-1, {0}}, Case{0, {0}}, Case{1, {1}}, Case{2, {2}}}) {
        calls.clear();
        auto& owner = engine.CreateNode("owner").AddComponent<Owner>();
        // Frame numbers keep rising from case to case, so each case measures from its own start.
        const int64_t startFrame = engine.time().frameCount;
        owner.StartRoutine(CoroutineUtil::NextFrameCoroutine(
            [&] { calls.push_back(engine.time().frameCount - startFrame); }, c.frameCount));
        Frames(3);
        EXPECT_EQ(calls, c.callFrames) << "frameCount " << c.frameCount;
    }
}

TEST_F(RoutineHelpersTest, DelayedExecutionFollowsGameOrRealTime) {
    backend.SetRealTimeFollowsFrames(false);  // real time moves only when the test says so
    for (const bool isTimeScaled : {true, false}) {
        bool called = false;
        engine.routines().Start(CoroutineUtil::DelayedExecutionCoroutine(
                                    0.5f, [&] { called = true; }, isTimeScaled),
                                nullptr);
        // 30 frames are 0.5 s of game time, enough for the scaled delay. The unscaled one sees no
        // progress until real time is moved by hand, and then needs one more frame to notice it.
        Frames(30);
        EXPECT_EQ(called, isTimeScaled);
        backend.AdvanceRealTime(0.5);
        Frames(1);
        EXPECT_TRUE(called) << "isTimeScaled " << isTimeScaled;
    }
}

TEST_F(RoutineHelpersTest, ComponentBoundCallsEndWithTheirComponent) {
    auto& node = engine.CreateNode("popup");
    auto& owner = node.AddComponent<Owner>();
    bool delayedRan = false;
    bool nextFrameRan = false;
    MonoExtensions::InvokeWithDelay(owner, 0.2f, [&] { delayedRan = true; });
    MonoExtensions::InvokeNextFrame(
        owner, [&] { nextFrameRan = true; }, 2);
    // After one frame both calls are still pending: one is due at frame 2, the other at frame 12.
    Frames(1);
    node.Destroy();
    Seconds(1);
    EXPECT_FALSE(delayedRan);
    EXPECT_FALSE(nextFrameRan);
}

TEST_F(RoutineHelpersTest, InvokeWithDelayCallsOnTimeAndSafeStopCancels) {
    auto& owner = engine.CreateNode("button").AddComponent<Owner>();
    MonoExtensions::InvokeWithDelay(owner, 0.2f, Record());
    // Were the cancellation to fail, frame 1 would appear twice in calls.
    const auto cancelled = MonoExtensions::InvokeNextFrame(owner, Record());
    MonoExtensions::SafeStop(owner, cancelled);
    MonoExtensions::SafeStop(owner, {});
    MonoExtensions::InvokeNextFrame(owner, Record());
    Seconds(1);
    EXPECT_EQ(calls, (std::vector<int64_t>{1, 12}));
}

struct Resource {
    int disposed = 0;
    void Dispose() { ++disposed; }
};

TEST(EventExtensionMethodsTest, CallsAndDisposesOnlyWhatIsSet) {
    std::function<void(int, int, int)> unset;
    // Calling an empty std::function directly throws std::bad_function_call; the helper has to
    // skip it.
    EventExtensionMethods::SafeInvoke(unset, 1, 2, 3);
    int sum = 0;
    const std::function<void(int, int, int)> add = [&](int a, int b, int c) { sum = a + b + c; };
    EventExtensionMethods::SafeInvoke(add, 1, 2, 3);
    EXPECT_EQ(sum, 6);
    bool called = false;
    EventExtensionMethods::SafeInvoke(std::function<void()>{[&] { called = true; }});
    EXPECT_TRUE(called);

    Resource* none = nullptr;
    EventExtensionMethods::SafeDispose(none);
    auto owned = std::make_unique<Resource>();
    // Disposing calls Dispose() but leaves the unique_ptr holding its object, which is why the
    // count can be read through it afterwards.
    EventExtensionMethods::SafeDispose(owned);
    Resource plain;
    EventExtensionMethods::SafeDispose(&plain);
    EXPECT_EQ(owned->disposed, 1);
    EXPECT_EQ(plain.disposed, 1);
}

}  // namespace
