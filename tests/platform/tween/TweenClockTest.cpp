#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenEngine.h"

namespace {

using Platform::Ease;
using Platform::TweenClock;
using Platform::TweenEngine;
using Platform::TweenHandle;

// Clocks in pairs with the same pass: one has an OnUpdate, so it is stepped every frame, the other
// sleeps between its commands. Whatever is done to the pair, from outside a step or from callbacks
// in the middle of one, before or after the pair's turn, both read the same every frame and end
// on the same frame, one right after the other in the order of the step.
TEST(TweenClockTest, ASleepingClockReadsAndEndsExactlyAsOneSteppedEveryFrame) {
    TweenEngine tweens;
    struct Pair {
        TweenClock awake;
        TweenClock asleep;
        TweenHandle awakeTween;
        TweenHandle asleepTween;
    };
    std::array<Pair, 6> pairs;
    struct Ended {
        int frame;
        size_t pair;
        bool asleep;
    };
    std::vector<Ended> ended;
    int frame = 0;
    auto pace = [&](size_t i, float rate) {
        tweens.SetTimeScale(pairs[i].awakeTween, rate);
        tweens.SetTimeScale(pairs[i].asleepTween, rate);
    };
    // Before every pair in the order of the step: its command reaches pair 4 before its turn.
    tweens.DelayedCall(1.5f, [&] { pace(4, 0.4f); });
    const std::array<float, 6> seconds{0.7f, 1.3f, 2.9f, 5.0f, 7.7f, 11.1f};
    const std::array<Ease, 3> eases{Ease::Linear, Ease::InOutQuad, Ease::OutQuad};
    for (size_t i = 0; i < pairs.size(); ++i) {
        Pair& pair = pairs[i];
        pair.awakeTween = tweens.Clock(pair.awake, seconds[i]).SetEase(eases[i % 3]).OnUpdate([] {}).OnComplete([&, i] {
            ended.push_back({frame, i, false});
        });
        pair.asleepTween = tweens.Clock(pair.asleep, seconds[i]).SetEase(eases[i % 3]).OnComplete([&, i] {
            ended.push_back({frame, i, true});
        });
    }
    // After them: pair 3 has had its turn when this runs.
    tweens.DelayedCall(1.0f, [&] { pace(3, 2.5f); });

    for (frame = 1; frame <= 1200; ++frame) {
        if (frame == 20) pace(1, 1.7f);
        if (frame == 33) {
            tweens.Pause(pairs[2].awakeTween);
            tweens.Pause(pairs[2].asleepTween);
        }
        if (frame == 70) {
            tweens.Play(pairs[2].awakeTween);
            tweens.Play(pairs[2].asleepTween);
        }
        if (frame == 400) {
            tweens.Kill(pairs[5].awakeTween);
            tweens.Kill(pairs[5].asleepTween);
        }
        // A few longer frames (a slow frame in the window) and a standstill.
        const float delta = frame >= 50 && frame < 60 ? 1.0f / 24.0f : frame == 61 ? 0.0f : 1.0f / 60.0f;
        tweens.Step(delta, delta);
        for (size_t i = 0; i < pairs.size(); ++i) {
            ASSERT_EQ(tweens.ClockFraction(pairs[i].asleep), tweens.ClockFraction(pairs[i].awake))
                << "pair " << i << " at frame " << frame;
            ASSERT_EQ(tweens.ClockMoved(pairs[i].asleep), tweens.ClockMoved(pairs[i].awake))
                << "pair " << i << " at frame " << frame;
            tweens.ReadClock(pairs[i].asleep);
            tweens.ReadClock(pairs[i].awake);
        }
    }
    ASSERT_EQ(ended.size(), 10u) << "all but the killed pair";
    for (size_t k = 0; k < ended.size(); k += 2) {
        EXPECT_EQ(ended[k].pair, ended[k + 1].pair);
        EXPECT_FALSE(ended[k].asleep);
        EXPECT_TRUE(ended[k + 1].asleep);
        EXPECT_EQ(ended[k].frame, ended[k + 1].frame) << "pair " << ended[k].pair;
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A clock that must notice something at every step never sleeps: one linked to an owner ends in
// the step after the owner goes, as any tween does.
TEST(TweenClockTest, ALinkedClockEndsWithItsOwnerMidPass) {
    TweenEngine tweens;
    TweenClock clock;
    auto owner = std::make_shared<Platform::Lifeline>();
    int completed = 0;
    const TweenHandle handle = tweens.Clock(clock, 10.0f).SetLink(owner).OnComplete([&] { ++completed; });
    for (int i = 0; i < 30; ++i) tweens.Step(1.0f / 60.0f, 1.0f / 60.0f);
    owner->alive = false;
    tweens.Step(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_FALSE(tweens.IsActive(handle));
    EXPECT_EQ(completed, 0);
}

}  // namespace
