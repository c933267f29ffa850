/*
 * Drives the tween engine frame by frame and checks how tweens are ended, completed, combined and
 * awaited, and what becomes of them when their targets go. Tests start tweens through the
 * fixture's engine, let a counted number of frames pass and then read the nodes, the handles and
 * counters raised by callbacks. A frame is a sixtieth of a second, so 30 frames are half a second,
 * and the expected values follow from that. Several tests act on the engine from inside its own
 * step, where the order in which tweens were made decides what has already run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Axis;
using Platform::Ease;
using Platform::LoopType;
using Platform::Node;
using Platform::TweenEngine;
using Platform::TweenHandle;

// The tests share the engine of the base fixture, which is built before the reference to its
// tweens is bound. MoveX is linear so that a position at a given frame can be worked out by hand.
class TweenControlTest : public Testing::EngineFixture {
protected:
    TweenEngine& tweens = engine.tweens();
    Platform::Tween MoveX(Node& node, float to, float seconds) {
        return tweens.MoveAxis(node, Axis::X, to, seconds).SetEase(Ease::Linear);
    }
};

TEST_F(TweenControlTest, KillTargetEndsEveryTweenOfThatObjectOnly) {
    Node& a = engine.CreateNode("a");
    Node& b = engine.CreateNode("b");
    const TweenHandle move = tweens.Move(a, {5, 5, 5}, 1.0f);
    const TweenHandle scale = tweens.Scale(a, 2.0f, 1.0f);
    auto sequence = tweens.CreateSequence();
    // The sequence is still moving b when the kill comes; its later rotation of a is enough to
    // make it count as a tween of a.
    sequence.Append(MoveX(b, 3.0f, 1.0f)).Append(tweens.Rotate(a, glm::quat(glm::vec3(0, 0, 1)), 1.0f));
    const TweenHandle other = MoveX(b, 3.0f, 1.0f);
    Frames(1);

    // Three are the move, the scale and the whole sequence, which ends as one. The separate move
    // of b has no part in a and goes on.
    EXPECT_EQ(tweens.KillTarget(a), 3);
    for (const TweenHandle handle : {move, scale, sequence.Handle()}) EXPECT_FALSE(tweens.IsActive(handle));
    const glm::vec3 stopped = a.Position();
    Frames(5);
    EXPECT_EQ(a.Position(), stopped);
    EXPECT_TRUE(tweens.IsActive(other));
    EXPECT_EQ(tweens.KillTarget(a), 0);
}

TEST_F(TweenControlTest, KillWithCompleteJumpsToTheEndAndFiresOnComplete) {
    Node& node = engine.CreateNode("n");
    int completed = 0;
    int inner = 0;

    const TweenHandle move = tweens.Move(node, {1, 2, 3}, 1.0f).OnComplete([&] { ++completed; });
    Frames(10);
    tweens.Kill(move, true);
    EXPECT_EQ(node.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.IsActive(move));

    // A sequence lands every child on its end; the callbacks inside it are skipped.
    Node& other = engine.CreateNode("other");
    auto sequence = tweens.CreateSequence();
    // Only 3 of its 60 frames have passed when it is completed, so the scale has not begun and
    // still has to land on 3.
    sequence.Append(MoveX(node, 7.0f, 0.5f))
        .AppendCallback([&] { ++inner; })
        .Append(tweens.Scale(other, 3.0f, 0.5f))
        .OnComplete([&] { ++completed; });
    Frames(3);
    tweens.Complete(sequence);
    EXPECT_EQ(node.Position().x, 7.0f);
    EXPECT_EQ(other.LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(completed, 2);

    // An endless yoyo completes at the end of the pass it is in: half way back, that is the start.
    const TweenHandle pulse = MoveX(other, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // 90 frames are 1.5 s: one pass from 0 to 10, then half of the pass back, whose end is 0.
    Frames(90);
    tweens.Complete(pulse);
    EXPECT_EQ(other.Position().x, 0.0f);

    // Without completing: the values stay where they were and OnComplete never runs.
    const TweenHandle stopped = MoveX(node, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    Frames(30);
    tweens.Kill(stopped);
    Frames(60);
    // Half of the second from 7 to 0 had passed at the kill, which leaves 3.5 however many frames
    // follow.
    EXPECT_NEAR(node.Position().x, 3.5f, 1e-4f);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenControlTest, DestroyedTargetEndsItsTweenQuietly) {
    Node& node = engine.CreateNode("n");
    Node& holder = engine.CreateNode("holder");
    auto& group = holder.AddComponent<Platform::CanvasGroup>();
    int completed = 0;
    const TweenHandle move = tweens.Move(node, {1, 1, 1}, 1.0f).OnComplete([&] { ++completed; });
    const TweenHandle fade =
        tweens.Fade(group.HandleAs<Platform::CanvasGroup>(), 0.0f, 1.0f).OnComplete([&] { ++completed; });
    // A delayed call has no target of its own, so the link is what ties its life to the holder.
    const TweenHandle linked = tweens.DelayedCall(0.5f, [&] { ++completed; }).SetLink(holder);
    // Six frames are 0.1 s: the move and the fade are under way and the delayed call, due at 0.5
    // s, still waits, so none can have completed before the targets go.
    Frames(6);
    EXPECT_LT(group.Alpha(), 1.0f);

    node.Destroy();
    group.Destroy();
    holder.Destroy();
    Frames(2);  // destruction lands at the end of the first frame; the second sees it
    for (const TweenHandle handle : {move, fade, linked}) EXPECT_FALSE(tweens.IsActive(handle));
    // Long enough for each of the three to have finished, had it lived on.
    Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Nodes end only in the game's code, so most steps take their targets' lives on trust; these
// nodes end where that trust could go wrong, and their tweens still end quietly, untouched.
TEST_F(TweenControlTest, TweensOfNodesEndingMidStepOrInAnotherTreeEndQuietly) {
    int completed = 0;
    Node& stays = engine.CreateNode("stays");
    const TweenHandle staying = tweens.Move(stays, {9, 9, 9}, 1.0f);
    // A scene unloaded by a callback stepped before the moves of its nodes, in the same step.
    Platform::Scene& kept = engine.ActiveScene();
    Platform::Scene& doomed = engine.CreateScene("doomed");
    // New nodes go into the active scene, so it is switched just long enough to make these two in
    // the doomed one.
    engine.SetActiveScene(doomed);
    Node& goes = engine.CreateNode("goes");
    Node& child = goes.CreateChild("child");
    engine.SetActiveScene(kept);
    // Made before the moves, so it is stepped before them. 0.05 s is three frames, which puts the
    // unloading in the third step with both moves still to come in it.
    tweens.DelayedCall(0.05f, [&] { engine.UnloadScene(doomed); });
    const TweenHandle moveGoes = tweens.Move(goes, {1, 1, 1}, 1.0f).OnComplete([&] { ++completed; });
    const TweenHandle scaleChild = tweens.Scale(child, 2.0f, 1.0f).OnComplete([&] { ++completed; });
    // A node of another engine's tree.
    Platform::HeadlessBackend otherBackend;
    Platform::Engine other(otherBackend, Platform::EngineOptions{.dataFolder = dataFolder.path()});
    Node& elsewhere = other.CreateNode("elsewhere");
    // The tween belongs to this engine although its node lives in the tree of the other.
    const TweenHandle moveElsewhere = tweens.Move(elsewhere, {2, 2, 2}, 1.0f).OnComplete([&] { ++completed; });

    Frames(2);
    EXPECT_TRUE(tweens.IsActive(moveGoes));
    Frames(2);  // the scene goes in the third step
    EXPECT_FALSE(tweens.IsActive(moveGoes));
    EXPECT_FALSE(tweens.IsActive(scaleChild));
    EXPECT_TRUE(tweens.IsActive(moveElsewhere));
    elsewhere.Destroy();
    // The destruction lands in a frame of the node's own engine, so that one has to step before
    // the tweens here can see it.
    other.Step();
    Frames(1);
    EXPECT_FALSE(tweens.IsActive(moveElsewhere));
    Frames(60);
    EXPECT_EQ(completed, 0);
    // The frames add up to 65, past the 60 this move needs, so it ended by arriving and not along
    // with the others.
    EXPECT_FALSE(tweens.IsActive(staying));
    EXPECT_EQ(stays.Position(), glm::vec3(9.0f));
}

TEST_F(TweenControlTest, CallbacksMayMakeAndKillTweensWhileTheEngineSteps) {
    Node& node = engine.CreateNode("n");
    Node& side = engine.CreateNode("side");
    std::vector<std::string> events;

    // A flight that chains the next one from its end, the way airplanes fly.
    MoveX(node, 10.0f, 0.5f).OnComplete([&] {
        events.push_back("first done");
        // Made while the engine is still going through its step, so starting a tween here must not
        // upset the pass that is running. It sets off from the 10 just reached.
        MoveX(node, 20.0f, 0.5f).OnComplete([&] { events.push_back("second done"); });
    });
    // One tween kills a tween made before it (already stepped this frame) and one made after it.
    const TweenHandle before = MoveX(side, 5.0f, 2.0f);
    // Declared ahead of the tween that kills it, because the callback captures the handle by
    // reference and it is filled in only below. That works since no callback runs before the first
    // frame.
    TweenHandle after;
    MoveX(side, 5.0f, 2.0f).OnUpdate([&] {
        tweens.Kill(before);
        tweens.Kill(after);
    });
    after = tweens.Scale(side, 3.0f, 2.0f);
    // A tween that completes itself from its own update.
    TweenHandle self;
    // The callback reads self by reference too, and by the first frame it holds this tween's
    // handle. Completing from the update must still fire OnComplete, once.
    self = tweens.Scale(node, 4.0f, 2.0f).OnUpdate([&] { tweens.Complete(self); }).OnComplete([&] {
        events.push_back("self done");
    });

    Frames(1);
    EXPECT_FALSE(tweens.IsActive(before));
    EXPECT_FALSE(tweens.IsActive(after));
    EXPECT_FALSE(tweens.IsActive(self));
    EXPECT_EQ(node.LocalScale(), glm::vec3(4.0f));

    // With the frame above that makes 61, enough for two flights of 30 frames one after the other.
    Frames(60);
    EXPECT_EQ(node.Position().x, 20.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"self done", "first done", "second done"}));

    // Completing everything from inside a callback.
    int completions = 0;
    for (int i = 0; i < 3; ++i) MoveX(side, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    // Due after 6 frames, long before the three moves would end by themselves. The 2 s tween whose
    // update killed its neighbours is still running as well, so the count reaches zero only if
    // that one and this call end too.
    tweens.DelayedCall(0.1f, [&] { tweens.KillAll(true); });
    Frames(7);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Setters and updates are the game's code, run mid-flight while other steps of the frame wait.
TEST_F(TweenControlTest, SettersAndUpdatesMayKillTweensMidFlight) {
    Node& plane = engine.CreateNode("plane");
    Node& other = engine.CreateNode("other");
    const glm::vec3 route[] = {{0, 0, 0}, {5, 2, 0}, {10, 0, 0}};
    Platform::PathOptions options;
    options.orientation = Platform::PathOrientation::SideView2D;
    const TweenHandle flight = tweens.Path(plane, route, 2.0f, options);
    // Both handles are captured by reference below, so they have to exist before the tweens that
    // fill them.
    TweenHandle counter, pulse;
    int frames = 0;
    counter = tweens.Float(nullptr, 0.0f, 1.0f, 2.0f, [&](float) {
        // The count stops at 10 because the setter ends its own tween there; one more call after
        // the kill would make it 11 and fail the check below.
        if (++frames == 10) {
            tweens.Kill(flight);   // gathered earlier in this step, not yet written
            tweens.Kill(counter);  // itself, from inside its setter
        }
    });
    pulse = tweens.Scale(other, 2.0f, 2.0f).OnUpdate([&] {
        // Stays false while the counter runs, since that stops at 10; the test sets frames to 20
        // itself when it wants the pulse completed.
        if (frames == 20) tweens.Complete(pulse);
    });
    Frames(15);
    EXPECT_FALSE(tweens.IsActive(flight));
    EXPECT_FALSE(tweens.IsActive(counter));
    EXPECT_EQ(frames, 10);
    EXPECT_TRUE(tweens.IsActive(pulse));
    // No setter changes the number any more, so it serves as a switch: the next update of the
    // pulse sees 20 and completes it.
    frames = 20;
    Frames(1);
    EXPECT_FALSE(tweens.IsActive(pulse));
    EXPECT_EQ(other.LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenControlTest, SequencePlacesChildrenAndFiresItsCallbacksEveryPass) {
    Node& a = engine.CreateNode("a");
    Node& b = engine.CreateNode("b");
    std::vector<int64_t> callbackFrames;
    int passes = 0;
    auto record = [&] { callbackFrames.push_back(engine.time().frameCount); };
    auto sequence = tweens.CreateSequence();
    // On the sequence's own time line a moves from 0 to 0.5 s and b, joined to it, from 0 to 0.25
    // s. The interval runs to 0.75 s, where the appended callback sits, and the other callback is
    // inserted at 0.25 s.
    sequence.Append(MoveX(a, 10.0f, 0.5f))
        .Join(tweens.MoveAxis(b, Axis::Y, 4.0f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback(record)
        .InsertCallback(0.25f, record)
        .SetLoops(2)
        .OnStepComplete([&] { ++passes; });
    EXPECT_EQ(tweens.Duration(sequence), 0.75f);

    Frames(15);
    EXPECT_EQ(b.Position().y, 4.0f);
    Frames(31);  // frame 46: the second pass has put `a` back near its start
    // One frame into the second pass is a thirtieth of the half-second move, so a stands at 10 /
    // 30.
    EXPECT_NEAR(a.Position().x, 10.0f / 30.0f, 1e-4f);
    Frames(44);
    EXPECT_EQ(a.Position().x, 10.0f);
    // A pass is 45 frames with callbacks at its 15th and 45th, so the second pass adds 45 to each:
    // 60 and 90.
    EXPECT_EQ(callbackFrames, (std::vector<int64_t>{15, 45, 60, 90}));
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(tweens.IsActive(sequence));

    // A started sequence takes no more children; the refused child runs on its own.
    auto started = tweens.CreateSequence();
    started.AppendInterval(1.0f);
    // A single frame is enough to count as started, after which the children are fixed.
    Frames(1);
    const TweenHandle late = MoveX(a, 0.0f, 0.1f);
    std::vector<std::string> warnings;
    auto previous =
        Platform::Log::SetSink([&](Platform::LogLevel, std::string_view text) { warnings.emplace_back(text); });
    started.Append(late);
    // The sink refers to a local vector, so it is taken out again before the test can end.
    Platform::Log::SetSink(previous);
    EXPECT_EQ(warnings.size(), 1u);
    Frames(7);
    EXPECT_EQ(a.Position().x, 0.0f);
}

// The handle is copied into the routine, but the engine, its tweens and the frame are references,
// so they must outlive the wait.
Platform::Routine AwaitTween(TweenEngine& tweens, TweenHandle handle, const Platform::Engine& engine, int64_t& frame) {
    co_await tweens.WaitForCompletion(handle);
    frame = engine.time().frameCount;
}

TEST_F(TweenControlTest, RoutineAwaitsCompletionAndStaleHandlesStayHarmless) {
    Node& node = engine.CreateNode("n");
    const TweenHandle first = MoveX(node, 1.0f, 0.5f);
    int64_t resumed = 0;
    engine.routines().Start(AwaitTween(tweens, first, engine, resumed), nullptr);
    // The tween ends in frame 30, but the routines have had their turn in that frame by then.
    Frames(30);
    EXPECT_EQ(resumed, 0);
    Frames(1);  // routines run before tweens in a frame: the one after the end
    EXPECT_EQ(resumed, 31);

    // The ended tween's slot is taken by the next one; the old handle no longer reaches it.
    const TweenHandle second = MoveX(node, 2.0f, 0.5f);
    // Same index yet unequal handles: a handle must carry more than its slot, or the calls below
    // would hit the new tween.
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second, first);
    tweens.Kill(first);
    tweens.SetTimeScale(first, 5.0f);
    EXPECT_FALSE(tweens.IsActive(first));
    EXPECT_TRUE(tweens.IsActive(second));
    // Still 1, so the rate of 5 set through the old handle did not leak into the tween now in that
    // slot.
    EXPECT_EQ(tweens.TimeScale(second), 1.0f);
}

TEST_F(TweenControlTest, ThrowingCallbackIsLoggedAndTheEngineGoesOn) {
    std::vector<std::string> lines;
    auto previous =
        Platform::Log::SetSink([&](Platform::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Node& node = engine.CreateNode("n");
    // Throws in the sixth frame, ahead of the move made after it, which must still be stepped in
    // that frame and reach its end in the twelfth.
    tweens.DelayedCall(0.1f, [] { throw std::runtime_error("boom"); });
    MoveX(node, 1.0f, 0.2f);
    Frames(12);
    Platform::Log::SetSink(previous);
    EXPECT_EQ(node.Position().x, 1.0f);
    // A single line also shows that the failed call is not tried again in the frames that follow.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST_F(TweenControlTest, PunchScaleSwingsBothWaysAndReturnsToRest) {
    Node& button = engine.CreateNode("button");
    tweens.PunchScale(button, glm::vec3(0.1f), 0.5f, 1, 1.0f).SetEase(Ease::InOutQuad);
    float highest = 1.0f, lowest = 1.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // The punch is the same on all axes, so x stands for the three of them.
        highest = std::max(highest, button.LocalScale().x);
        lowest = std::min(lowest, button.LocalScale().x);
    }
    // The swing must be plainly visible on both sides of 1 while it runs, yet the last frame has
    // to land on exactly 1, with no residue left to build up over repeated punches.
    EXPECT_GT(highest, 1.04f);
    EXPECT_LT(lowest, 0.99f);
    EXPECT_EQ(button.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenControlTest, ValueTweensWriteThroughTheirSettersAndUiElementsAreTargets) {
    float counter = 0.0f;
    auto life = std::make_shared<Platform::Lifeline>();
    tweens.Float(life, 100.0f, 250.0f, 0.5f, [&](float v) { counter = v; });
    Node& panel = engine.CreateNode("panel");
    auto& image = panel.AddComponent<Platform::Image>();
    auto& rect = panel.AddComponent<Platform::UiRect>();
    auto& group = panel.AddComponent<Platform::CanvasGroup>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    tweens.Fade(image.HandleAs<Platform::Image>(), 0.25f, 0.5f);
    tweens.MoveAnchored(rect.HandleAs<Platform::UiRect>(), glm::vec2(30, -40), 0.5f);
    tweens.Fade(group.HandleAs<Platform::CanvasGroup>(), 0.5f, 0.5f).SetRealTime();
    Frames(30);
    EXPECT_EQ(counter, 250.0f);
    // Fading an image moves only the fourth component; the colour set above must come through
    // unchanged.
    EXPECT_EQ(image.Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(30, -40));
    EXPECT_EQ(group.Alpha(), 0.5f);
    // Unlike the fade, this drives all four components, so the alpha of 0.25 climbs back to 1 as
    // well.
    tweens.Color(image.HandleAs<Platform::Image>(), glm::vec4(1, 0, 0, 1), 0.25f);
    Frames(15);
    EXPECT_EQ(image.Color(), glm::vec4(1, 0, 0, 1));

    // Once the target's lifeline ends, the setter is never called again.
    tweens.Float(life, 0.0f, 1.0f, 1.0f, [&](float v) { counter = v; });
    Frames(1);
    life->alive = false;
    // Taken after the lifeline ended, so any later call of the setter would show as a difference.
    const float last = counter;
    Frames(60);
    EXPECT_EQ(counter, last);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenControlTest, AClockLeavesItsEasedFractionForItsOwnerAndEndsWithItsNode) {
    Node& node = engine.CreateNode("n");
    Platform::TweenClock clock;
    int completed = 0;
    const TweenHandle handle = tweens.Clock(node, clock, 1.0f).SetEase(Ease::InQuad).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_TRUE(clock.ticked);
    // Half of the second has passed, and InQuad squares it: 0.5 × 0.5 = 0.25.
    EXPECT_NEAR(clock.fraction, 0.25f, 1e-3f) << "eased";
    EXPECT_EQ(node.Position(), glm::vec3(0.0f)) << "the owner moves the node, not the clock";
    // Cleared by hand, so that finding it still false after the pause proves no step has set it
    // since.
    clock.ticked = false;
    tweens.Pause(handle);
    Frames(5);
    EXPECT_FALSE(clock.ticked) << "a held clock does not tick";
    tweens.Play(handle);
    // With the 30 frames before the pause this makes 61, one more than the clock needs; the 5 held
    // frames do not count.
    Frames(31);
    EXPECT_EQ(clock.fraction, 1.0f);
    EXPECT_EQ(completed, 1);

    Node& other = engine.CreateNode("o");
    Platform::TweenClock second;
    const TweenHandle gone = tweens.Clock(other, second, 1.0f).OnComplete([&] { ++completed; });
    Frames(1);
    other.Destroy();
    // More than the full second, so a clock that had outlived its node would have completed by
    // now.
    Frames(70);
    EXPECT_FALSE(tweens.IsActive(gone));
    EXPECT_EQ(completed, 1) << "ends quietly with its node";
}

TEST_F(TweenControlTest, AClockWithoutATargetKeepsPaceUntilItCompletesOrItsOwnerKillsIt) {
    Platform::TweenClock clock;
    int completed = 0;
    const TweenHandle handle = tweens.Clock(clock, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(15);
    // Asked of the engine and not read from the field, because a clock without an update callback
    // may sleep between its commands and leave the field behind.
    EXPECT_NEAR(tweens.ClockFraction(clock), 0.25f, 1e-3f);
    tweens.SetTimeScale(handle, 3.0f);
    // A quarter of a second at triple pace adds 0.75 to the 0.25 already done, so the clock
    // completes right at the end of these frames.
    Frames(15);
    EXPECT_NEAR(tweens.ClockFraction(clock), 1.0f, 1e-3f) << "three times as fast";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.IsActive(handle));

    Platform::TweenClock second;
    const TweenHandle killed = tweens.Clock(second, 1.0f).OnComplete([&] { ++completed; });
    Frames(10);
    tweens.Kill(killed);
    // Read after the kill and before the wait, so a clock reported as moved later could only have
    // been touched by a step in between.
    const float last = tweens.ReadClock(second);
    Frames(60);
    EXPECT_FALSE(tweens.ClockMoved(second)) << "a killed clock is left alone";
    EXPECT_EQ(tweens.ClockFraction(second), last);
    EXPECT_EQ(completed, 1);
}

}  // namespace
