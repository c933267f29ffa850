/*
 * Plays the claim animation of a success view on simulated 60-per-second frames and checks its two
 * vibrations, its callback and its hiding at the end. The fixture builds the animation under one
 * view and injects a haptics manager that writes into a recording library. A test notes the frame
 * on which it starts playing, steps the engine to moments measured from that frame, then reads the
 * recorded calls and the callback count. RunTo depends on that noted frame, so it has to be set
 * before each play.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/haptics/HapticManager.h"
#include "game/ui/coin/ClaimAnimation.h"
#include "game/ui/coin/ClaimAnimationBuilder.h"
#include "platform/core/Node.h"
#include "platform/haptics/RecordingHapticsLibrary.h"
#include "support/EngineFixture.h"

namespace {

using Game::UI::ClaimAnimation;
using Game::UI::ClaimAnimationBuilder;
using Platform::HapticCall;

// The claim animation as the success view gets it, with the haptics it asks for written down.
class ClaimAnimationTest : public Testing::EngineFixture {
protected:
    Platform::RecordingHapticsLibrary library{&engine.time()};
    Helpers::Haptic::HapticManager& haptics =
        engine.CreateNode("HapticManager").AddComponent<Helpers::Haptic::HapticManager>(library);
    Platform::Node& view = engine.CreateNode("SuccessView");
    // Build runs while the members are being initialised, in order of declaration, so the library,
    // the manager and the view have to stay declared above this line.
    ClaimAnimation& claim = Build();
    int callbacks = 0;
    int64_t playFrame = 0;

    ClaimAnimationTest() { Frames(1); }

    ClaimAnimation& Build() {
        ClaimAnimation& made = ClaimAnimationBuilder::Build(view);
        made.OnInject(&haptics);
        return made;
    }
    void Play(ClaimAnimation& animation) {
        // Taken before the animation starts, so RunTo counts from the very frame of the Play call.
        playFrame = engine.time().frameCount;
        animation.Play([this] { ++callbacks; });
    }
    // Runs frames until `seconds` of game time have passed since Play.
    void RunTo(double seconds) {
        while (static_cast<double>(engine.time().frameCount - playFrame) / 60.0 < seconds) engine.Step();
    }
    std::vector<HapticCall> Vibrations() const { return library.CallsOf(HapticCall::Kind::Continuous); }
};

constexpr double kMargin = 0.05;  // three frames either side of a moment

TEST_F(ClaimAnimationTest, BuzzesAsTheMoneyAppearsAndLeavesThenCallsBackAndHides) {
    const double leaving = ClaimAnimationBuilder::kMoneyAppearDuration + ClaimAnimationBuilder::kIntermediateDuration;
    const double total = ClaimAnimationBuilder::kTotalDuration;
    ASSERT_FALSE(claim.GetNode().ActiveSelf());
    bool shownAtCallback = false;
    // Played by hand instead of through the fixture's Play, because this callback also looks at
    // whether the node is still active. The start frame therefore has to be noted here as well.
    playFrame = engine.time().frameCount;
    claim.Play([&] {
        ++callbacks;
        shownAtCallback = claim.GetNode().ActiveSelf();
    });

    EXPECT_TRUE(claim.GetNode().ActiveSelf());
    ASSERT_EQ(Vibrations().size(), 1u);
    EXPECT_EQ(Vibrations()[0].type, Platform::HapticTypes::LightImpact);
    EXPECT_FLOAT_EQ(Vibrations()[0].duration, ClaimAnimationBuilder::kMoneyAppearDuration);
    EXPECT_EQ(Vibrations()[0].frame, playFrame);

    RunTo(leaving - kMargin);
    EXPECT_EQ(Vibrations().size(), 1u);
    RunTo(leaving + kMargin);
    ASSERT_EQ(Vibrations().size(), 2u);
    EXPECT_EQ(Vibrations()[1].type, Platform::HapticTypes::LightImpact);
    EXPECT_FLOAT_EQ(Vibrations()[1].duration, ClaimAnimationBuilder::kMoneyDisappearDuration);

    RunTo(total - kMargin);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(claim.GetNode().ActiveSelf());
    RunTo(total + kMargin);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(shownAtCallback);
    EXPECT_FALSE(claim.GetNode().ActiveSelf());

    // Three more seconds show that neither the callback nor a vibration comes a second time.
    RunTo(total + 3.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Vibrations().size(), 2u);
}

TEST_F(ClaimAnimationTest, WithoutHapticsItStillCallsBack) {
    claim.OnInject(nullptr);
    Play(claim);
    RunTo(ClaimAnimationBuilder::kTotalDuration + kMargin);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Vibrations().empty());
}

TEST_F(ClaimAnimationTest, NothingFollowsOnceTheAnimationIsGoneOrHidden) {
    const struct {
        const char* name;
        std::function<void(ClaimAnimation&)> end;
    } cases[] = {
        {"component destroyed", [](ClaimAnimation& a) { a.Destroy(); }},
        {"node destroyed", [](ClaimAnimation& a) { a.GetNode().Destroy(); }},
        {"view hidden", [this](ClaimAnimation&) { view.SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that hides the view would leave it hidden for any case added after it, so each
        // round shows it again and builds a fresh animation in place of the one it ended.
        view.SetActive(true);
        ClaimAnimation& animation = Build();
        callbacks = 0;
        library.ClearCalls();
        Play(animation);
        Frames(1);
        c.end(animation);
        RunTo(ClaimAnimationBuilder::kTotalDuration + 1.0);
        EXPECT_EQ(callbacks, 0);
        // The one vibration is the one asked for as Play started; the one for the money leaving
        // must not follow.
        EXPECT_EQ(Vibrations().size(), 1u);
    }
}

}  // namespace
